// The in-level language panel: opened by a level (`main_langfun`), closed by its continue
// button (`Titlecontinuefun15`), which runs the level's getAccess again with the new language.
#include "shell/in_level_language.h"

#include <charconv>
#include <string>

#include "engine/display/events.h"
#include "shell/language_names.h"
#include "shell/level_host.h"
#include "shell/shell_mc.h"

namespace shell {

InLevelLanguagePanel::InLevelLanguagePanel() {
    addFrameScript(1, [this] { firstFrame(); });
}

void InLevelLanguagePanel::firstFrame() {
    LanguageArray = makeLanguageArray();
    setVisible(false);
    languageStart2();
}

void InLevelLanguagePanel::languageStart2() {
    if (engine::DisplayObject* close = child("mcClose"))
        close->addEventListener(engine::events::kClick, "closeBTNFun2",
                                [this](engine::Event&) { closeBTNFun2(); });
    for (int n = 1; n <= kLanguageCount; ++n) {
        engine::DisplayObject* button = child("l" + std::to_string(n));
        if (!button) continue;
        button->addEventListener(engine::events::kClick, "selectLanguageFun2",
                                 [this, button](engine::Event&) { selectLanguageFun2(*button); });
    }
    const ShellMc* shellMc = ShellMc::of(*this);
    const std::string chosen = shellMc && !shellMc->str3.empty() ? shellMc->str3 : "1";
    if (engine::Clip* last = childAs<engine::Clip>("l" + chosen)) last->gotoAndStop(2);
}

void InLevelLanguagePanel::selectLanguageFun2(const engine::DisplayObject& button) {
    const std::string n = button.name().substr(1);
    int number = 0;
    const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), number);
    if (ec != std::errc() || end != n.data() + n.size()) return;
    if (number < 1 || number > kLanguageCount) return;
    ShellMc* shellMc = ShellMc::of(*this);
    if (!shellMc) return;
    shellMc->str3 = n;
    shellMc->languge = LanguageArray[static_cast<std::size_t>(number)];
    resetFrames2(button);
    if (engine::Clip* caption = childAs<engine::Clip>("lang_btn"))
        caption->gotoAndStop(shellMc->languge);
    if (engine::Clip* go = shellMc->clipAt("Titlecontinue5")) go->gotoAndStop(number);
}

void InLevelLanguagePanel::resetFrames2(const engine::DisplayObject& pressed) {
    for (int n = 1; n <= kLanguageCount; ++n)
        if (engine::Clip* button = childAs<engine::Clip>("l" + std::to_string(n)))
            button->gotoAndStop(1);
    if (engine::Clip* chosen = childAs<engine::Clip>(pressed.name())) chosen->gotoAndStop(2);
}

void InLevelLanguagePanel::closeBTNFun2() {
    // Only the panel goes: the board stays hidden until continue.
    setVisible(false);
}

// ---- ShellMc's side.

namespace {

level_runtime::LevelBoard* boardOf(const engine::Handle<level_runtime::LevelRoot>& root) {
    auto r = root.lock();
    return r ? r->gameMc() : nullptr;
}

}  // namespace

void ShellMc::main_langfun() {
    context_.audio.stopAll();
    // The level's clock goes on: time in the panel counts as playing time.
    if (level_runtime::LevelBoard* board = boardOf(MainRefMc)) board->setVisible(false);
    if (engine::DisplayObject* go = child("Titlecontinue5")) go->setVisible(true);
    if (engine::DisplayObject* panel = child("languagePanel")) panel->setVisible(true);
}

void ShellMc::Titlecontinuefun15() {
    if (engine::DisplayObject* go = child("Titlecontinue5")) go->setVisible(false);
    if (engine::DisplayObject* panel = child("languagePanel")) panel->setVisible(false);
    if (level_runtime::LevelBoard* board = boardOf(MainRefMc)) board->setVisible(true);
    auto root = MainRefMc.lock();
    if (ShellSide* side = levelHost().side(); root && side && levelHosted())
        root->getAccess(*side, obj, languge);
    for (const char* caption :
         {"mcEarnCoins.mcSeverNotConnect.dtxt1", "mcEarnCoins.mcSeverNotConnect.reconnectBtn"})
        if (engine::Clip* c = clipAt(caption)) c->gotoAndStop(languge);
    if (engine::Clip* followUs = clipAt("socialPopUps")) followUs->gotoAndStop(2);
    for (const char* caption :
         {"mcEarnCoins.mcGiftNotFound.txt", "mcEarnCoins.mcSeverNotConnect.txt"})
        if (engine::Clip* c = clipAt(caption)) c->gotoAndStop(languge);
    if (engine::Clip* c = clipAt("mcEarnCoins.dtxt")) c->gotoAndStop(languge);
    if (engine::Clip* skip = clipAt("mcSkipPuzzleContainer")) skip->gotoAndStop(2);
}

}  // namespace shell
