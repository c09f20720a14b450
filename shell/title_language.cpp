// The title screen and the language screen with its start language panel.
#include <string>

#include "engine/display/events.h"
#include "shell/shell_mc.h"
#include "shell/start_language_panel.h"

namespace shell {

void ShellMc::startFFun() {
    gotoAndStop("lang");
}

void ShellMc::languageScreen() {
    stop();
    // Nothing is wired when the lookup finds no such container, so the screen then simply stands
    // still.
    if (engine::Container* go = containerAt("Titlecontinue")) {
        go->setButtonMode(true);
        go->onClick("Titlecontinuefun1", [this] { Titlecontinuefun1(); });
    }
}

void ShellMc::Titlecontinuefun1() {
    gotoAndStop("levelselect");
}

// The buttons are wired from the script on frame 1, not here in the constructor.
StartLanguagePanel::StartLanguagePanel() : LanguagePanel("Titlecontinue") {
    addFrameScript(1, [this] { firstFrame(); });
}

void StartLanguagePanel::firstFrame() {
    // Frame 2 is the highlighted look. This sets the picture alone: choose() is not called, so the
    // shell's language stays as it was.
    if (engine::Clip* english = childAs<engine::Clip>("l1")) english->gotoAndStop(2);
    languageStart();
}

void StartLanguagePanel::languageStart() {
    wireButtons(
        "closeBTNFun", [this] { closeBTNFun(); }, "selectLanguageFun",
        [this](const engine::DisplayObject& button) { selectLanguageFun(button); });
}

void StartLanguagePanel::selectLanguageFun(const engine::DisplayObject& button) {
    choose(button);
}

void StartLanguagePanel::resetFrames(const engine::DisplayObject& pressed) {
    highlightOnly(pressed.name());
}

void StartLanguagePanel::closeBTNFun() {
    // Hidden, not removed: the panel keeps its place on the screen.
    setVisible(false);
}

}  // namespace shell
