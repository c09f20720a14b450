// The in-level language panel: opened by a level (`main_langfun`), closed by its continue
// button (`Titlecontinuefun15`), which runs the level's getAccess again with the new language.
#include "shell/in_level_language.h"

#include <string>

#include "engine/display/events.h"
#include "level_runtime/language_names.h"
#include "shell/level_host.h"
#include "shell/shell_mc.h"

namespace shell {

using level_runtime::kLanguageCount;
using level_runtime::kLanguageNames;
using level_runtime::makeLanguageArray;

InLevelLanguagePanel::InLevelLanguagePanel() : LanguagePanel("Titlecontinue5") {
    // The set-up belongs to frame 1, so it runs when that frame is shown rather than in the
    // constructor, where the panel has no ShellMc above it yet.
    addFrameScript(1, [this] { firstFrame(); });
}

void InLevelLanguagePanel::firstFrame() {
    // The panel starts hidden on each showing of frame 1, and main_langfun makes it visible.
    setVisible(false);
    languageStart2();
}

void InLevelLanguagePanel::languageStart2() {
    wireButtons(
        "closeBTNFun2", [this] { closeBTNFun2(); }, "selectLanguageFun2",
        [this](const engine::DisplayObject& button) { selectLanguageFun2(button); });
    const ShellMc* shellMc = ShellMc::of(*this);
    // str3 is the chosen language's number as text, so "12" highlights l12. With no choice made,
    // or no ShellMc found, l1 is highlighted.
    highlightOnly("l" + (shellMc && !shellMc->str3.empty() ? shellMc->str3 : std::string("1")));
}

void InLevelLanguagePanel::selectLanguageFun2(const engine::DisplayObject& button) {
    choose(button);
}

void InLevelLanguagePanel::resetFrames2(const engine::DisplayObject& pressed) {
    highlightOnly(pressed.name());
}

void InLevelLanguagePanel::closeBTNFun2() {
    // Only the panel goes: the board stays hidden until continue.
    setVisible(false);
}

// ---- ShellMc's side.

namespace {

// Gives null once the level root is gone. The lock ends on return, so the pointer is for use at
// once and not for keeping.
engine::Container* boardOf(const engine::Handle<level_runtime::LevelRoot>& root) {
    auto r = root.lock();
    return r ? r->boardLayer() : nullptr;
}

}  // namespace

// Each part is looked up and skipped when absent. Titlecontinuefun15 undoes the hiding and showing
// done here.
void ShellMc::main_langfun() {
    context_.audio.stopAll();
    // The level's clock goes on: time in the panel counts as playing time.
    if (engine::Container* board = boardOf(MainRefMc)) board->setVisible(false);
    if (engine::DisplayObject* go = child("Titlecontinue5")) go->setVisible(true);
    if (engine::DisplayObject* panel = child("languagePanel")) panel->setVisible(true);
}

// Closes the panel and brings the board back first, then passes the language to the level and to
// the shell's own captions. The board is shown even if the player had closed the panel before.
void ShellMc::Titlecontinuefun15() {
    if (engine::DisplayObject* go = child("Titlecontinue5")) go->setVisible(false);
    if (engine::DisplayObject* panel = child("languagePanel")) panel->setVisible(false);
    if (engine::Container* board = boardOf(MainRefMc)) board->setVisible(true);
    auto root = MainRefMc.lock();
    // Needs a live root, a shell side and a hosted level together. Without them the language still
    // reaches the captions below.
    if (ShellSide* side = levelHost().side(); root && side && levelHosted())
        root->getAccess(*side, obj, languge);
    // The language name doubles as a frame label in these clips, such as "german".
    for (const char* caption :
         {"mcEarnCoins.mcSeverNotConnect.dtxt1", "mcEarnCoins.mcSeverNotConnect.reconnectBtn"})
        if (engine::Clip* c = clipAt(caption)) c->gotoAndStop(languge);
    // The popup does not stay on frame 2: it closes and ends up hidden on frame 1.
    if (engine::Clip* followUs = clipAt("socialPopUps")) followUs->gotoAndStop(2);
    for (const char* caption :
         {"mcEarnCoins.mcGiftNotFound.txt", "mcEarnCoins.mcSeverNotConnect.txt"})
        if (engine::Clip* c = clipAt(caption)) c->gotoAndStop(languge);
    if (engine::Clip* c = clipAt("mcEarnCoins.dtxt")) c->gotoAndStop(languge);
    if (engine::Clip* skip = clipAt("mcSkipPuzzleContainer")) skip->gotoAndStop(2);
}

}  // namespace shell
