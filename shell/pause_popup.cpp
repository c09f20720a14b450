// Idle, background and advert screens: sounds stop, the pause popup shows in the current
// language, a hosted level pauses and its save record is written; continue undoes it.
#include "engine/core/trace.h"
#include "shell/shell_mc.h"

namespace shell {

void ShellMc::userIdele() {
    engine::trace("user idle");
    deActivate();
}

void ShellMc::deActivate() {
    context_.audio.stopAll();
    showPopup();
    if (HostedLevel* level = hostedLevel()) {
        level->pause();
        storeData1(level->levelSave());
    }
}

void ShellMc::showPopup() {
    if (engine::Clip* caption = clipAt("popupMc.lanMc")) caption->gotoAndStop(languge);
    if (engine::DisplayObject* popup = child("popupMc")) popup->setVisible(true);
}

void ShellMc::continueFun() {
    if (engine::DisplayObject* popup = child("popupMc")) popup->setVisible(false);
    if (engine::Clip* caption = clipAt("popupMc.lanMc")) caption->gotoAndStop(languge);
    if (HostedLevel* level = hostedLevel()) level->resume();
}

void ShellMc::quitFun() {
    // Nothing is written: what a hosted level had reached was written when the popup came up.
    if (context_.lifecycle.quit) context_.lifecycle.quit();
}

void ShellMc::startanim() {
    if (engine::Clip* caption = clipAt("LoaderAnim.txt")) caption->gotoAndStop(languge);
    if (engine::DisplayObject* busy = child("LoaderAnim")) busy->setVisible(true);
    if (engine::Clip* spinner = clipAt("LoaderAnim.Mc")) spinner->play();
}

void ShellMc::stopanim() {
    if (engine::DisplayObject* busy = child("LoaderAnim")) busy->setVisible(false);
    if (engine::Clip* spinner = clipAt("LoaderAnim.Mc")) spinner->stop();
}

bool ShellMc::levelHosted() const {
    const engine::Container* host = containerAt("MC");
    return host && host->numChildren() > 0;
}

HostedLevel* ShellMc::hostedLevel() const {
    if (!levelHosted()) return nullptr;
    engine::DisplayObject* root = containerAt("MC")->childAt(0);
    if (findHostedLevel_) return findHostedLevel_(*root);
    return dynamic_cast<HostedLevel*>(root);
}

}  // namespace shell
