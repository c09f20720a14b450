// The loading page: its arrival steps, the timed and percentage bars, load errors with their
// unlimited retry. Hosting the loaded package is level_host.cpp's.
#include <cmath>

#include "engine/display/events.h"
#include "shell/level_host.h"
#include "shell/shell_mc.h"

namespace shell {

namespace {

// Chooses the bar and who starts the load, not where the package comes from: that follows from the
// address in PackageLoader::load. A number listed here without a matching package ends in the load
// error.
bool insideTheApplication(int level) {
    return level == 1 || level == 29 || level == 50;
}

}  // namespace

void ShellMc::loadingPage() {
    if (engine::DisplayObject* popup = child("socialPopUps")) popup->setVisible(false);
    engine::Container* go = containerAt("Titlecontinue5");
    if (go) go->setVisible(false);
    stop();
    if (go) {
        go->setButtonMode(true);
        go->onClick("Titlecontinuefun15", [this] { Titlecontinuefun15(); });
    }
    engine::DisplayObject* percentBar = child("LoaderBar");
    if (percentBar) percentBar->setVisible(true);
    // Llod reads the address from `strUrl`, both for the first load and for retries, so it is set
    // before anything can start one.
    strUrl = urlstr;
    loader = levelHost().makeLoader();
    funCalGoogleVideo();
    if (engine::DisplayObject* retry = child("refresBtn")) retry->setVisible(false);
    if (engine::DisplayObject* info = child("txtInfo1")) info->setVisible(false);
    if (engine::Clip* caption = clipAt("loadTxt")) {
        caption->gotoAndStop(languge);
        caption->setVisible(true);
    }
    engine::Clip* timedBar = clipAt("LoaderBar1");
    if (insideTheApplication(ssst)) {
        if (timedBar) timedBar->setVisible(true);
        if (percentBar) percentBar->setVisible(false);
        // The bar's frame 110 starts the load (Llod).
        if (timedBar) timedBar->gotoAndPlay(2);
    } else {
        if (timedBar) timedBar->setVisible(false);
        if (percentBar) percentBar->setVisible(true);
        // The load starts before the handlers below are set. This works because the loader reports
        // from the event queue, never from inside load(); a notice sent at once would be lost.
        Llod();
        loader->onProgress = [this](std::uint64_t loaded, std::uint64_t total) {
            progressListener(loaded, total);
        };
    }
    loader->onError = [this](const std::string&) { ErrorOnLoading(); };
    loader->onComplete = [this] { loadComple(); };
    obj = engine::Value::object();
}

void ShellMc::Llod() {
    if (loader) loader->load(strUrl);
}

// Turns the share loaded into a frame from 1 to 100, rounding down: 999 of 1000 gives 99. An
// unknown total of 0 counts as 1, so 0 of 0 gives frame 1 and 5 of 0 gives 500 per cent, held at
// 100. Frame 100 also hides the bar through its own script.
void ShellMc::progressListener(std::uint64_t loaded, std::uint64_t total) {
    const double expected = total == 0 ? 1.0 : static_cast<double>(total);
    const double percent = std::floor(static_cast<double>(loaded) / expected * 100.0);
    const int frame = percent < 1 ? 1 : percent > 100 ? 100 : static_cast<int>(percent);
    if (engine::Clip* bar = clipAt("LoaderBar")) bar->gotoAndStop(frame);
}

// Runs on each failed load, so the click listener that refFun took off is put back here and the
// player can retry any number of times.
void ShellMc::ErrorOnLoading() {
    if (engine::Clip* info = clipAt("txtInfo1")) {
        info->gotoAndStop(languge);
        info->setVisible(true);
    }
    if (engine::DisplayObject* caption = child("loadTxt")) caption->setVisible(false);
    if (engine::DisplayObject* retry = child("refresBtn")) {
        retry->setVisible(true);
        retry->onClick("refFun", [this] { refFun(); });
    }
}

// Loads the same address with the same loader, whose handlers are still in place. The timed bar is
// not played again: a packaged level is retried at once, without the wait for frame 110.
void ShellMc::refFun() {
    Llod();
    if (engine::DisplayObject* info = child("txtInfo1")) info->setVisible(false);
    if (engine::DisplayObject* retry = child("refresBtn")) {
        retry->setVisible(false);
        retry->removeEventListener(engine::events::kClick, "refFun");
    }
    if (engine::DisplayObject* caption = child("loadTxt")) caption->setVisible(true);
}

}  // namespace shell
