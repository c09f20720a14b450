// The board's life up to play: binding to the shell's record, restore, new game, start of play.
#include <cstdio>
#include <stdexcept>

#include "engine/core/trace.h"
#include "engine/display/stage.h"
#include "level_runtime/level_board.h"
#include "level_runtime/level_root.h"

namespace level_runtime {

// The board may not be on a stage yet, so stage work waits for this event. The target test accepts
// the board's own arrival and ignores events aimed at another object.
LevelBoard::LevelBoard(BoardSettings settings, LevelContent content)
    : settings_(std::move(settings)), content_(std::move(content)) {
    addEventListener(engine::events::kAddedToStage, "boarn", [this](engine::Event& e) {
        if (e.target == this) boarn();
    });
}

LevelBoard::~LevelBoard() = default;

LevelBoard* LevelBoard::of(const engine::DisplayObject& inside) {
    LevelRoot* r = LevelRoot::of(inside);
    return r ? r->gameMc() : nullptr;
}

LevelRoot* LevelBoard::root() const {
    return LevelRoot::of(*this);
}

// Throws when no LevelRoot is found, so callers use the reference untested and must run only while
// the board stands on its root.
LevelState& LevelBoard::state() const {
    LevelRoot* r = root();
    if (!r) throw std::logic_error("a level board must stand on its level root");
    return r->state();
}

// Mc_root, stored by gameFrame, wins once it is set; before that the shell is reached through the
// root. The result can be null, so callers test it.
LevelShell* LevelBoard::shell() const {
    if (Mc_root) return Mc_root;
    LevelRoot* r = root();
    return r ? r->parentContainer : nullptr;
}

engine::Scheduler& LevelBoard::scheduler() const {
    LevelRoot* r = root();
    if (!r || !r->services().scheduler) throw std::logic_error("a level needs its scheduler");
    return *r->services().scheduler;
}

// The callback runs only if no frame has arrived since the request, because onFrameArrived raises
// screenVisit_. Asked for on visit 4 and due on visit 5, fn is dropped. The board must be owned by
// a shared_ptr for shared_from_this to work.
void LevelBoard::screenTimer(std::int64_t ms, std::function<void()> fn) {
    const std::uint64_t visit = screenVisit_;
    scheduler().after(ms, shared_from_this(), [this, visit, fn = std::move(fn)] {
        if (screenVisit_ == visit) fn();
    });
}

void LevelBoard::goAfter(int delayMs, std::string label) {
    if (delayMs <= 0) {
        gotoAndStop(label);
        return;
    }
    // One pending change at a time, and only from the screen it was asked on: a second press
    // within the delay must not enter play twice (two clocks, two sets of listeners).
    if (changePending_) return;
    // onFrameArrived lowers this flag too. It has to, because screenTimer drops the callback once
    // the screen has changed, and the flag would then stay up and block later delayed changes.
    changePending_ = true;
    screenTimer(delayMs, [this, label = std::move(label)] {
        changePending_ = false;
        gotoAndStop(label);
    });
}

void LevelBoard::call() {
    LevelRoot* r = root();
    sharedobj.data = r ? r->bbj : engine::Value::object();
    auto* continueButton = childAs<engine::Container>("continuebtn");
    if (!isSavedGame(sharedobj.data)) {
        state().resets();
        // A fresh record; the shell gets it with the first clean.
        sharedobj.data = engine::Value::object();
        if (continueButton) continueButton->setVisible(false);
        return;
    }
    sharedfun();
    if (continueButton) {
        continueButton->setVisible(true);
        continueButton->onClick("continuefun", [this] { continuefun(); });
    }
}

// startFrame installs this as sharedobj.clear, so clearing the holder also hands the shell an
// empty record. With no shell, only the board's own record is emptied.
void LevelBoard::clean() {
    sharedobj.data = engine::Value::object();
    if (LevelShell* s = shell()) s->storeData1(sharedobj.data);
}

void LevelBoard::playfn() {
    if (!isSavedGame(sharedobj.data)) {
        state().resets();
        if (sharedobj.clear) sharedobj.clear();
        gotoAndStop("inst");
        return;
    }
    auto* popup = childAs<engine::Container>("sharedPopup");
    if (!popup) return;
    popup->setVisible(true);
    if (!settings_.popupFollowsLanguage) return;
    // The conditional yields a temporary string; binding it to a const reference keeps it alive to
    // the end of the function, through the loop below.
    const std::string& language = root() ? root()->languge : std::string("english");
    for (const char* part : {"lang1", "btnContinue", "btnPlay"})
        if (auto* caption = popup->childAs<engine::Clip>(part)) caption->gotoAndStop(language);
}

void LevelBoard::playfn1() {
    state().resets();
    if (sharedobj.clear) sharedobj.clear();
    gotoAndStop("inst");
}

void LevelBoard::continuefun() {
    goAfter(settings_.continueDelayMs, "game");
}

void LevelBoard::backfn() {
    goAfter(settings_.backDelayMs, "game");
}

void LevelBoard::startgame() {
    backFrame.clear();
    lastFrame.clear();
    lastobj.clear();
    mainstring = settings_.firstFloorName;
    inventaryitemcount = kInventorySlots;
    const auto showMute = [this] {
        auto* mute = childAs<engine::Clip>("btnMute");
        LevelShell* s = shell();
        if (mute && s) mute->gotoAndStop(s->effectsoundoff() ? 1 : 2);
    };
    if (settings_.muteFrameBeforeJump) showMute();
    interaction();
    hideinventary();
    innerWindowFunc();
    addEventListener(engine::events::kClick, "zoomFun", [this](engine::Event& e) { zoomFun(e); });
    // The jump follows the resets above because the arriving screen's script fills the same
    // fields: a zoom row can set backFrame and a room row mainstring. Resetting them afterwards
    // could wipe those values.
    gotoAndStop(state().currentlabel);
    if (!settings_.muteFrameBeforeJump) showMute();
}

void LevelBoard::updateCoins() {
    auto* coins = childAs<engine::TextField>("txtCoins");
    LevelShell* s = shell();
    if (coins && s) coins->setText(std::to_string(s->totalCoins()));
}

// The board's address makes the listener name distinct between boards that share a stage, yet the
// same on every call for one board, so died() can name exactly its own listener.
std::string LevelBoard::stageHandler() const {
    char handler[48];
    std::snprintf(handler, sizeof handler, "upFun1@%p", static_cast<const void*>(this));
    return handler;
}

void LevelBoard::boarn() {
    removeEventListener(engine::events::kAddedToStage, "boarn");
    addEventListener(engine::events::kRemovedFromStage, "died", [this](engine::Event& e) {
        if (e.target == this) died();
    });
}

void LevelBoard::died() {
    removeEventListener(engine::events::kRemovedFromStage, "died");
    // The pointer-leave listener sits on the stage, which outlives the level.
    if (engine::Stage* s = stage())
        s->removeEventListener(engine::events::kMouseLeave, stageHandler());
}

}  // namespace level_runtime
