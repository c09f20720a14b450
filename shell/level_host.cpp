// Hosting a loaded package: its arrival in MC (`loadComple`), leaving it (`MainMenu`), its
// completion (`shared_object`), the shell's small answers to a level, and the visit's lifetime.
#include "shell/level_host.h"

#include "engine/core/trace.h"
#include "engine/display/container.h"
#include "shell/shell_mc.h"

namespace shell {

LevelHost::LevelHost(ShellMc& shellMc, LevelHosting hosting)
    : shellMc_(shellMc),
      hosting_(std::make_shared<const LevelHosting>(std::move(hosting))),
      sound_(shellMc.context().audio) {}

// Releases the current visit and those still waiting in left_ directly, because no later tick can
// be counted on here.
LevelHost::~LevelHost() {
    // The shell goes: whatever it still hosts goes with it, without waiting for a tick.
    if (visit_) left_.push_back(std::move(*visit_));
    // Moving out of an optional leaves it engaged, so only the reset makes the visit count as
    // ended.
    visit_.reset();
    releaseLeft();
}

std::shared_ptr<level_runtime::LevelServices> LevelHost::makeServices() {
    auto services = std::make_shared<level_runtime::LevelServices>();
    services->scheduler = &shellMc_.context().scheduler;
    services->sound = &sound_;
    services->browser = shellMc_.context().browser;
    services->links = hosting_->links;
    return services;
}

// The services callback captures this host, so a loader may ask for services only while the host
// lives.
std::shared_ptr<PackageLoader> LevelHost::makeLoader() {
    ShellContext& context = shellMc_.context();
    return std::make_shared<PackageLoader>(hosting_, context.settings.packageEnding, context.web,
                                           context.scheduler.queue(),
                                           [this] { return makeServices(); });
}

ShellSide& LevelHost::host(LoadedPackage package) {
    // One visit at a time: an earlier package goes to left_ before the new one takes its place.
    if (visit_) leave();
    auto self = std::static_pointer_cast<ShellMc>(shellMc_.shared_from_this());
    // Read before the move below, which empties the package parameter.
    const int number = package.root->number();
    visit_ = Visit{std::move(package), std::make_unique<ShellSide>(self, number)};
    shellMc_.context().audio.registerLibrary(*visit_->package.library);
    if (hosting_->libraryLoaded) hosting_->libraryLoaded(*visit_->package.library);
    return *visit_->side;
}

// Ends the visit at once, so side() returns null from here on, but keeps the package in left_
// until the posted releaseLeft runs. Without a visit it does nothing.
void LevelHost::leave() {
    if (!visit_) return;
    left_.push_back(std::move(*visit_));
    visit_.reset();
    // The level's own handler may still be running (its menu button called MainMenu).
    shellMc_.context().scheduler.queue().post(token_.guard([this] { releaseLeft(); }));
}

void LevelHost::releaseLeft() {
    std::vector<Visit> gone;
    // Swapping first empties left_, so a visit added while this runs lands in the member and not
    // in the vector being walked.
    gone.swap(left_);
    for (Visit& v : gone) {
        // Without a library there is nothing to take back from the audio or the application; the
        // root is still released below.
        if (!v.package.library) continue;
        shellMc_.context().audio.forgetLibrary(*v.package.library);
        if (hosting_->libraryLeft) hosting_->libraryLeft(*v.package.library);
    }
    // Root first, then the library and services its clips were made with.
    for (Visit& v : gone) v.package.root.reset();
}

// The cast fails for anything that is not a LevelRoot, and a LevelRoot without its board layer
// also counts as no level.
HostedLevel* LevelHost::find(engine::DisplayObject& root) {
    auto* levelRoot = dynamic_cast<level_runtime::LevelRoot*>(&root);
    return levelRoot && levelRoot->boardLayer() ? levelRoot : nullptr;
}

void LevelHost::loadComple() {
    if (!shellMc_.loader) return;
    // The handler is taken off before the content is used, so this loader cannot call it a second
    // time.
    shellMc_.loader->onComplete = nullptr;
    const LoadedPackage package = shellMc_.loader->takeContent();
    engine::Container* mc = shellMc_.containerAt("MC");
    if (!package.root || !mc) return;
    // The visit must exist before getAccess below, which hands the level its shell side. The local
    // package shares the root with the visit.
    ShellSide& side = host(package);
    shellMc_.MainRefMc = package.root;
    package.root->setName(kHostedRootName);
    // MC is emptied first, so the hosted root becomes child 0, the one MainMenu removes.
    mc->removeChildren();
    mc->addChild(package.root);
    if (!shellMc_.obj.isObject()) shellMc_.obj = engine::Value::object();
    // Set only when absent, so a ycon that is already there keeps its value, even false.
    if (!shellMc_.obj.has("ycon")) shellMc_.obj.set("ycon", true);
    package.root->getAccess(side, shellMc_.obj, shellMc_.languge);
    package.root->setPopupLanguage(shellMc_.languge);
}

void LevelHost::MainMenu() {
    shellMc_.context().audio.stopAll();
    // The save is taken while the level still stands in MC; after the removal below there would be
    // no hosted level to ask.
    if (HostedLevel* level = shellMc_.hostedLevel()) shellMc_.storeData1(level->levelSave());
    if (shellMc_.levelHosted()) {
        shellMc_.containerAt("MC")->removeChildAt(0);
        leave();
    }
    shellMc_.gotoAndStop(shellMc_.currentLevel);
}

void LevelHost::shared_object(int levelNumber) {
    if (engine::DisplayObject* popup = shellMc_.child("socialPopUps")) popup->setVisible(true);
    shellMc_.checkRFun();
    shellMc_.More_object();
    // The mark goes in before the store at the end, so that the store already sees it: level 7
    // sets Game7 to true, and the whole set of marks is then put under "completed".
    shellMc_.progress().sharedobj.data.set(level_runtime::gameSlotName(levelNumber), true);
    shellMc_.progress().sharedobj3.set("completed", shellMc_.progress().sharedobj.data);
    shellMc_.storeData1();
}

// ---- ShellMc's side of hosting.

void ShellMc::setLevelHosting(LevelHosting hosting) {
    // A second call replaces the host, and the old one's destructor releases whatever it was
    // hosting.
    host_ = std::make_shared<LevelHost>(*this, std::move(hosting));
    // The finder holds the host weakly, so it neither keeps a replaced host alive nor reaches into
    // one that is gone; it then answers null.
    setHostedLevelFinder([host = std::weak_ptr<LevelHost>(host_)](engine::DisplayObject& root) {
        auto h = host.lock();
        return h ? h->find(root) : nullptr;
    });
}

LevelHost& ShellMc::levelHost() {
    // Without an earlier setLevelHosting the host starts with empty hosting, so the calls below
    // can rely on one being there.
    if (!host_) setLevelHosting({});
    return *host_;
}

void ShellMc::loadComple() {
    levelHost().loadComple();
}

void ShellMc::MainMenu() {
    levelHost().MainMenu();
}

void ShellMc::shared_object(int levelNumber) {
    levelHost().shared_object(levelNumber);
}

void ShellMc::responseFun() {
    engine::trace("response fun");
}

}  // namespace shell
