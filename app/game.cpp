#include "app/game.h"

#include <chrono>
#include <filesystem>

#include "app/install_layout.h"
#include "engine/audio/mixer_audio.h"
#include "engine/core/trace.h"
#include "engine/storage/storage_folder.h"
#include "level_package/level_package.h"
#include "levels/packaged_levels.h"
#include "shell/package_loader.h"
#include "shell/shell_library.h"
#include "shell/shell_mc.h"

namespace app {

namespace {
// Held by the copy of the game that writes in the data folder.
constexpr const char* kLockFile = "quorvel-escape.lock";
// How long one tick in virtual time waits for answers; every request has its own shorter
// limits, so this only ends a wait on a server that keeps trickling.
constexpr std::chrono::minutes kLongestAnswerWait{2};
}  // namespace

engine::ProgramFilesResult findGameFiles(const std::filesystem::path& program) {
    const std::filesystem::path installed =
        std::filesystem::path(kInstalledDataFromProgram) / kAppFolder;
    const std::filesystem::path built = std::filesystem::path(kBuildDataFromProgram) / kAppFolder;
    return engine::findProgramFiles(program, {installed, built},
                                    std::filesystem::path("shell") / "library.json");
}

std::unique_ptr<Game> Game::start(const GameOptions& options, const engine::StagePtr& stage,
                                  engine::Scheduler& scheduler, Lifecycle& lifecycle,
                                  std::string& error) {
    std::unique_ptr<Game> game(new Game());
    game->stage_ = stage;
    game->scheduler_ = &scheduler;
    game->assets_ = options.assets;

    const std::string settingsFile = options.settingsFile.empty()
                                         ? (options.assets / "settings.json").string()
                                         : options.settingsFile;
    auto settings = shell::loadSettingsFile(settingsFile);
    if (!settings.settings) {
        error = settings.error;
        return nullptr;
    }
    game->settings_ = *settings.settings;

    const engine::StorageFolderResult folder =
        engine::openStorageFolder(options.dataDir, kAppFolder);
    if (folder.path.empty()) {
        error = folder.error;
        return nullptr;
    }
    game->progress_ = std::make_unique<engine::ObjectFile>(folder.path, shell::kProgressFileName);
    // Two copies writing one progress file would lose each other's progress: the second plays
    // without writing.
    std::string lockedOut;
    game->folderLock_ = engine::FolderLock::take(folder.path, kLockFile, lockedOut);
    if (game->folderLock_)
        game->progress_->removeLeftoverTemporaries();
    else
        game->progress_->stopWriting(lockedOut + "; this copy writes nothing");
    game->visits_ = std::make_shared<VisitFolders>(folder.path);

    game->browser_ = std::make_unique<engine::DesktopBrowser>(options.browserLauncher);
    game->device_ =
        engine::makeDeviceServices(game->settings_.deviceServices, stage, scheduler.queue(),
                                   *game->browser_, game->settings_.ownStorePage());
    game->web_ = std::make_unique<engine::CurlWebRequests>(scheduler.queue(),
                                                           "QuorvelEscape/" + Lifecycle::version());
    if (options.silent) {
        game->audio_ = std::make_unique<engine::SilentAudio>();
    } else {
        auto late = std::make_unique<engine::LateAudio>(engine::openAudio);
        game->lateAudio_ = late.get();
        game->audio_ = std::move(late);
    }
    game->answersBeforeTimeMoves_ = options.answersBeforeTimeMoves;
    game->serviceTicks_ = scheduler.every(1000 / engine::Scheduler::kFramesPerSecond,
                                          [g = game.get()] { g->serviceTick(); });

    game->context_ = std::make_unique<shell::ShellContext>(shell::ShellContext{
        *game->progress_, game->settings_, shell::ShellServices::of(game->device_), *game->audio_,
        scheduler, game->clock_, shell::lifecycleHooksOf(lifecycle)});
    game->context_->web = game->web_.get();
    game->context_->browser = game->browser_.get();
    game->context_->random = &game->random_;
    game->context_->appVersion = Lifecycle::version();
    auto load = shell::loadShellLibrary(options.assets / "shell" / "library.json", *game->context_);
    if (!load.library) {
        error = load.error;
        return nullptr;
    }
    game->shellLibrary_ = load.library;
    game->audio_->registerLibrary(*game->shellLibrary_);
    game->pictures_ = std::make_shared<engine::PictureFiles>();
    game->pictures_->addLibrary(game->shellLibrary_->data());

    // The shell starts here: its first frame is the start-up sequence.
    game->shellClip_ = game->shellLibrary_->create("ShellMc");
    if (!game->shellClip_) {
        error = "the shell's library has no ShellMc";
        return nullptr;
    }
    game->shellClip_->setName("ShellMc");
    stage->addChildAt(game->shellClip_, 0);  // the stand-ins' overlays stay above it
    if (auto* shellMc = dynamic_cast<shell::ShellMc*>(game->shellClip_.get()))
        shellMc->setLevelHosting(game->levelHosting());
    return game;
}

// The packaged levels and what hosting a level needs besides the shell's context.
shell::LevelHosting Game::levelHosting() const {
    shell::LevelHosting hosting;
    hosting.packaged = levels::packagedLevels(assets_);
    // A downloaded package is data only: it is read, checked and unpacked into a folder of its
    // own visit, and built from the runtime's families.
    hosting.decode = [visits = visits_](const std::string& bytes,
                                        std::shared_ptr<level_runtime::LevelServices> services,
                                        level_runtime::LevelPackage& out, std::string& error) {
        const std::shared_ptr<VisitFolders::Visit> visit = visits->newVisit();
        if (!visit) {
            error = "there is no folder to unpack it into";
            return false;
        }
        auto read = level_package::readLevelPackage(bytes, visit->packageFolder());
        if (!read.package) {
            error = read.error;
            return false;
        }
        out = read.package->build(std::move(services));
        // The visit's folder lives as long as the package's library, which the visit holds.
        auto held = std::make_shared<
            std::pair<std::shared_ptr<engine::Library>, std::shared_ptr<VisitFolders::Visit>>>(
            std::move(out.library), visit);
        out.library = std::shared_ptr<engine::Library>(held, held->first.get());
        return true;
    };
    hosting.maxPackageBytes = level_package::ArchiveLimits{}.maxPackageBytes;
    hosting.shellLibrary = shellLibrary_;
    hosting.links = {settings_.photoPage, settings_.blogPage, settings_.socialPage,
                     settings_.moreGamesPage};
    hosting.libraryLoaded = [pictures = pictures_](const engine::Library& library) {
        pictures->addLibrary(library.data());
    };
    hosting.libraryLeft = [pictures = pictures_](const engine::Library& library) {
        pictures->removeLibrary(library.data());
    };
    return hosting;
}

// Once a tick: the stand-ins count down, finished browser launches are reaped, the transfers
// move on (in virtual time, until they have answered).
void Game::serviceTick() {
    device_.tick(scheduler_->now());
    browser_->reapFinished();
    if (answersBeforeTimeMoves_)
        waitForAnswers();
    else
        web_->poll();
}

bool Game::waitForAnswers() const {
    if (web_->waitForAnswers(kLongestAnswerWait)) return true;
    engine::trace("web requests: still open after a long wait; game time goes on");
    return false;
}

Game::~Game() {
    if (scheduler_ && serviceTicks_) scheduler_->cancel(serviceTicks_);
    // The shell's clips hold references into this object: they go first.
    if (shellClip_ && shellClip_->parent()) shellClip_->parent()->removeChild(shellClip_.get());
    shellClip_.reset();
}

engine::RenderSettings Game::renderSettings() const {
    engine::RenderSettings settings;
    settings.pictures = [pictures = pictures_](const engine::PictureDef& def) {
        return pictures->resolve(def);
    };
    return settings;
}

}  // namespace app
