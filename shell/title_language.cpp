// The title screen and the language screen with its start language panel.
#include <charconv>
#include <string>

#include "engine/display/events.h"
#include "shell/language_names.h"
#include "shell/shell_mc.h"
#include "shell/start_language_panel.h"

namespace shell {

void ShellMc::startFFun() {
    gotoAndStop("lang");
}

void ShellMc::languageScreen() {
    stop();
    if (engine::Container* go = containerAt("Titlecontinue")) {
        go->setButtonMode(true);
        go->addEventListener(engine::events::kClick, "Titlecontinuefun1",
                             [this](engine::Event&) { Titlecontinuefun1(); });
    }
}

void ShellMc::Titlecontinuefun1() {
    gotoAndStop("levelselect");
}

StartLanguagePanel::StartLanguagePanel() {
    addFrameScript(1, [this] { firstFrame(); });
}

void StartLanguagePanel::firstFrame() {
    LanguageArray = makeLanguageArray();
    if (engine::Clip* english = childAs<engine::Clip>("l1")) english->gotoAndStop(2);
    languageStart();
}

void StartLanguagePanel::languageStart() {
    if (engine::DisplayObject* close = child("mcClose"))
        close->addEventListener(engine::events::kClick, "closeBTNFun",
                                [this](engine::Event&) { closeBTNFun(); });
    for (int n = 1; n <= kLanguageCount; ++n) {
        engine::DisplayObject* button = child("l" + std::to_string(n));
        if (!button) continue;
        button->addEventListener(engine::events::kClick, "selectLanguageFun",
                                 [this, button](engine::Event&) { selectLanguageFun(*button); });
    }
}

void StartLanguagePanel::selectLanguageFun(const engine::DisplayObject& button) {
    const std::string n = button.name().substr(1);
    int number = 0;
    const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), number);
    if (ec != std::errc() || end != n.data() + n.size()) return;
    if (number < 1 || number > kLanguageCount) return;
    ShellMc* shellMc = ShellMc::of(*this);
    if (!shellMc) return;
    shellMc->str3 = n;
    shellMc->languge = LanguageArray[static_cast<std::size_t>(number)];
    resetFrames(button);
    if (engine::Clip* caption = childAs<engine::Clip>("lang_btn"))
        caption->gotoAndStop(shellMc->languge);
    if (engine::Clip* go = shellMc->clipAt("Titlecontinue")) go->gotoAndStop(number);
}

void StartLanguagePanel::resetFrames(const engine::DisplayObject& pressed) {
    for (int n = 1; n <= kLanguageCount; ++n)
        if (engine::Clip* button = childAs<engine::Clip>("l" + std::to_string(n)))
            button->gotoAndStop(1);
    if (engine::Clip* chosen = childAs<engine::Clip>(pressed.name())) chosen->gotoAndStop(2);
}

void StartLanguagePanel::closeBTNFun() {
    setVisible(false);
}

}  // namespace shell
