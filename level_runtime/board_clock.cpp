// The clock of play, the level's pause and its resume rule, the effects switch, sounds, the
// tear-down of play (`removel`), play again, the menu and the reports to the shell.
#include <cstdio>

#include "engine/display/stage.h"
#include "level_runtime/level_board.h"
#include "level_runtime/level_root.h"

namespace level_runtime {

namespace {

// Pads a single digit only: 7 gives "07", while 125 stays "125".
std::string twoDigits(int n) {
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

}  // namespace

void LevelBoard::stopSounds() const {
    if (LevelRoot* r = root(); r && r->services().sound) r->services().sound->stopAll();
}

void LevelBoard::interaction() {
    // One clock per board, however often play is entered.
    if (id != 0) scheduler().cancel(id);
    id = scheduler().every(1000, shared_from_this(), [this] { timerfun(); });
    // A resumed game keeps the text it has until the first tick writes the saved time.
    if (!isSavedGame(sharedobj.data))
        if (auto* clock = childAs<engine::TextField>("timeText")) clock->setText("0:0");
    if (auto* mute = childAs<engine::Container>("btnMute")) {
        mute->setButtonMode(true);
        mute->onClick("soundActions", [this] { soundActions(); });
    }
    if (auto* pause = childAs<engine::Container>("pausebut"))
        pause->addEventListener(engine::events::kMouseDown, "pauseGame",
                                [this](engine::Event&) { pauseGame(); });
}

void LevelBoard::timerfun() {
    // The schedule goes on ticking during a pause; returning here keeps the time from being
    // counted or saved.
    if (pausevar) return;
    LevelState& s = state();
    s.timeCount += 1;
    saveFields(SaveMoment::EachSecond);
    markSaved();
    // A timeCount of 125 gives 2 minutes and 5 seconds, shown as "02:05". Minutes do not roll over
    // into hours: 3725 shows "62:05".
    const int seconds = s.timeCount % 60;
    const int minutes = s.timeCount / 60;
    if (mcCustom) mcCustom->timerFun(minutes, seconds);
    sec = twoDigits(seconds);
    min = twoDigits(minutes);
    if (auto* clock = childAs<engine::TextField>("timeText")) clock->setText(min + ":" + sec);
}

void LevelBoard::timerFun(int, int) {}

void LevelBoard::callApp() {}

void LevelBoard::pauseGame() {
    pausevar = true;
    if (auto* overlay = childAs<engine::Clip>("pauseMc")) overlay->gotoAndStop(2);
    stopSounds();
    if (mcCustom) mcCustom->callApp();
}

// Lifts the pause, then puts it back if sount is set and the overlay is not on frame 1. After
// pauseGame() has moved the overlay to frame 2, play therefore stays paused with sount true and
// resumes with it false.
void LevelBoard::soundreset() {
    pausevar = false;
    const auto* overlay = childAs<engine::Clip>("pauseMc");
    if (sount && overlay && overlay->currentFrame() != 1) pausevar = true;
}

void LevelBoard::soundActions() {
    if (auto* mute = childAs<engine::Clip>("btnMute"))
        mute->gotoAndStop(mute->currentFrame() == 1 ? 2 : 1);
    if (LevelShell* s = shell()) s->mutefun();
}

void LevelBoard::playsound(std::string_view name) {
    LevelShell* s = shell();
    LevelRoot* r = root();
    // Despite its name, effectsoundoff() has to return true for the effect to be played.
    if (!s || !s->effectsoundoff() || !r || !r->services().sound) return;
    r->services().sound->play(name, 0.8);
}

// Undoes interaction() and the wiring done by hideinventary(). Listeners are removed by event and
// name, so both have to match what was used to add them.
void LevelBoard::removel() {
    stopSounds();
    if (id != 0) scheduler().cancel(id);
    // Zero means that no clock runs; interaction() then has nothing to cancel.
    id = 0;
    for (int k = 1; k <= kInventorySlots; ++k)
        if (InventorySlot* s = slot(k)) unwireSlot(*s, settings_.removelKeepsHover);
    if (auto* mute = childAs<engine::Container>("btnMute"))
        mute->removeEventListener(engine::events::kClick, "soundActions");
    if (auto* pause = childAs<engine::Container>("pausebut"))
        pause->removeEventListener(engine::events::kMouseDown, "pauseGame");
    if (engine::Stage* st = stage())
        st->removeEventListener(engine::events::kMouseLeave, stageHandler());
    removeEventListener(engine::events::kMouseUp, "upFun");
    removeEventListener(engine::events::kClick, "zoomFun");
}

void LevelBoard::playagnfn() {
    // State and saved record are dealt with before the jump, so whatever runs on "start" finds
    // that done. sharedobj.clear may be unset, hence the test.
    state().resets();
    if (sharedobj.clear) sharedobj.clear();
    gotoAndStop("start");
}

void LevelBoard::ff() {
    if (LevelShell* s = shell()) s->MainMenu();
}

void LevelBoard::checkRFun() {
    if (LevelShell* s = shell()) s->checkRFun();
}

void LevelBoard::rFun() {
    if (LevelShell* s = shell()) s->rFun();
}

void LevelBoard::shared_object() {
    LevelShell* s = shell();
    LevelRoot* r = root();
    if (s && r) s->shared_object(r->WalkThrough_url_no);
}

}  // namespace level_runtime
