// Game: everything the game runs with, built once at start: settings, the storage folder and
// progress file, the device services, sound, and the shell on the stage. The window and the
// headless runs share it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/lifecycle.h"
#include "app/visit_folders.h"
#include "engine/audio/audio.h"
#include "engine/audio/late_audio.h"
#include "engine/library/library.h"
#include "engine/net/curl_web_requests.h"
#include "engine/render/render_settings.h"
#include "engine/services/browser.h"
#include "engine/services/clock.h"
#include "engine/services/device_services.h"
#include "engine/services/random_source.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/object_file.h"
#include "engine/storage/program_files.h"
#include "engine/time/scheduler.h"
#include "shell/shell_context.h"

namespace shell {
struct LevelHosting;
}

namespace app {

struct GameOptions {
    std::filesystem::path assets;              // the game's read-only files (see findGameFiles)
    std::optional<std::string> dataDir;        // the storage folder; the XDG one when empty
    std::string settingsFile;                  // settings.json of the assets when empty
    bool silent = false;                       // no sound device (headless runs)
    std::string browserLauncher = "xdg-open";  // the program that opens web pages
    // Runs in virtual time (headless): each tick waits for the open requests' answers, so that
    // game time never races the network and a run prints the same on a busy machine.
    bool answersBeforeTimeMoves = false;
};

// The game's read-only files beside the program: the build folder's copy or the installed one.
engine::ProgramFilesResult findGameFiles(const std::filesystem::path& program);

class Game {
public:
    // Builds the game on the stage; null with the reason in error when it cannot start.
    static std::unique_ptr<Game> start(const GameOptions& options, const engine::StagePtr& stage,
                                       engine::Scheduler& scheduler, Lifecycle& lifecycle,
                                       std::string& error);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Drawing settings that find the pictures of every loaded library.
    engine::RenderSettings renderSettings() const;
    const std::string& progressFilePath() const { return progress_->path(); }
    engine::Clip& shellClip() const { return *shellClip_; }
    engine::WebRequests& webRequests() const { return *web_; }
    // Opens the sound device (once): until then sounds are dropped. Silent games stay silent.
    void openSound() {
        if (lateAudio_) lateAudio_->open();
    }
    // Blocks until no request is open, moving them on meanwhile; false when some still are
    // after a long wait (a server that keeps trickling).
    bool waitForAnswers() const;

private:
    Game() = default;
    shell::LevelHosting levelHosting() const;
    void serviceTick();

    engine::StagePtr stage_;
    shell::Settings settings_;
    std::unique_ptr<engine::FolderLock> folderLock_;  // null: another copy has the folder
    std::unique_ptr<engine::ObjectFile> progress_;
    std::filesystem::path assets_;  // the packaged levels' art stands in <assets>/<package>/
    std::shared_ptr<VisitFolders> visits_;
    std::unique_ptr<engine::DesktopBrowser> browser_;
    engine::SystemClock clock_;
    engine::SystemRandom random_;
    std::unique_ptr<engine::CurlWebRequests> web_;
    engine::DeviceServices device_;
    std::unique_ptr<engine::Audio> audio_;
    engine::LateAudio* lateAudio_ = nullptr;  // audio_ when it waits for openSound()
    std::unique_ptr<shell::ShellContext> context_;
    std::shared_ptr<engine::Library> shellLibrary_;
    std::shared_ptr<engine::PictureFiles> pictures_;
    engine::ClipPtr shellClip_;
    engine::TimerId serviceTicks_ = 0;
    bool answersBeforeTimeMoves_ = false;
    engine::Scheduler* scheduler_ = nullptr;
};

}  // namespace app
