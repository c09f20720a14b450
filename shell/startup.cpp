// The start-up sequence of ShellMc's first frame.
#include "engine/display/events.h"
#include "level_runtime/language_names.h"
#include "shell/shell_mc.h"

namespace shell {

using level_runtime::kLanguageCount;
using level_runtime::kLanguageNames;
using level_runtime::makeLanguageArray;

namespace {

constexpr double kIdleThresholdSeconds = 40;

}  // namespace

// The twenty steps, in their order.
void ShellMc::startUp() {
    stop();
    urlstr.clear();
    grids().Fframe2 = grids().Fframe3 = grids().Fframe4 = 1;
    currentLevel = "levelselect";
    if (engine::DisplayObject* title = child("Titlecontinue34"))
        title->addEventListener(engine::events::kMouseDown, "startFFun",
                                [this](engine::Event&) { startFFun(); });
    if (engine::DisplayObject* busy = child("LoaderAnim")) busy->setVisible(false);
    listenToLifecycle();
    wirePausePopup();
    // Slots are counted from 1, and each gets a new object of its own, so a mark put into one
    // level does not show in another.
    for (int n = 1; n <= kLevelSlots; ++n) progress_->game(n) = engine::Value::object();
    languge = "english";
    LanguageArray = makeLanguageArray();
    startAdvertsAndRating();
    // The order of these three steps matters. The defaults come first because they clear progress_
    // and would wipe what was read; the read then replaces the values it can take from the record;
    // the gift comes last because it depends on whether a giftBox was read.
    setRecordDefaults();
    progress_->readProgressFile();
    progress_->grantFirstStartGift();
    _urlStr = context_.settings.ownStorePage();
    start_push();
    start_facebook();
    _image_url = context_.settings.sharePictureAddress();
}

void ShellMc::listenToLifecycle() {
    const LifecycleHooks& lifecycle = context_.lifecycle;
    // The hooks may be unset, so they are tested before use. The callbacks capture this and are
    // handed to the lifecycle side, so they go through token_.guard.
    if (lifecycle.setIdleThreshold) lifecycle.setIdleThreshold(kIdleThresholdSeconds);
    if (lifecycle.onIdle) lifecycle.onIdle(token_.guard([this] { userIdele(); }));
    // The stage always fills the window exactly (the engine stretches it): nothing to set here.
    if (lifecycle.onBackground) lifecycle.onBackground(token_.guard([this] { deActivate(); }));
}

void ShellMc::wirePausePopup() {
    engine::Container* popup = containerAt("popupMc");
    // A shell without the popup, or a popup without one of its buttons, still starts; that part is
    // left unwired.
    if (!popup) return;
    popup->setVisible(false);
    if (engine::DisplayObject* quit = popup->child("quit"))
        quit->addEventListener(engine::events::kMouseDown, "quitFun",
                               [this](engine::Event&) { quitFun(); });
    if (engine::DisplayObject* go = popup->child("continu"))
        go->addEventListener(engine::events::kMouseDown, "continueFun",
                             [this](engine::Event&) { continueFun(); });
}

void ShellMc::startAdvertsAndRating() {
    banerads = context_.settings.bannerUnit;
    videoads = context_.settings.interstitialUnit;
    Rewaredvideoads = context_.settings.rewardedVideoUnit;
    a_startFun();
    createRatingPrompt();
}

void ShellMc::setRecordDefaults() {
    coins_->totalCoins = 0;
    // A record that gives no usable giftBox leaves this false, and the first-start gift then sets
    // it to true.
    coins_->giftBox = false;
    effectsoundoff = true;
    coins_->selectedState = 0;
    coins_->isFacebookAvaiable = true;
    coins_->isGiftBoxAvaiable = true;
    str3.clear();
    progress_->clear();
}

}  // namespace shell
