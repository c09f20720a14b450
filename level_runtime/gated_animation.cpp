/*
 * Runs clips whose playback depends on the level's flags, through steps tied to frame numbers. The
 * base animation decides on frame 1 whether to rest at its end, play, or wait for a refresh or a
 * click; a click saves its own flag and plays from frame 2, and the end frame can save a follow-on
 * flag. Doors wait on frame 1 until fun() is called and finds their flags set. The state display
 * hands its drawing to a supplied function.
 */
#include "level_runtime/gated_animation.h"

#include "level_runtime/level_board.h"

namespace level_runtime {

GatedAnimation::GatedAnimation(GatedSetup setup) : setup_(std::move(setup)) {
    addStep(1, [this] { shown(); });
    for (const int f : setup_.lockFrames) addLock(f);
    if (setup_.hint > 0) addStep(setup_.hintFrame, [this] { refreshHint(setup_.hint); });
    for (const int f : setup_.unlockFrames) addUnlock(f);
    addStep(setup_.endFrame, [this] { ended(); });
}

void GatedAnimation::shown() {
    stop();
    if (setup_.unlocksWhenShown) unlockInput();
    if (allHold(setup_.endFlags)) {
        switch (setup_.whenFlagsHold) {
            case WhenFlagsHold::RestAtEnd:
                goToEnd(setup_.endFrame, setup_.endLabel);
                return;
            // Frame 2, not 1, since frame 1 carries the step that stops the clip and decides
            // again.
            case WhenFlagsHold::PlayFromStart:
                gotoAndPlay(2);
                return;
            case WhenFlagsHold::WaitForRefresh:
                return;
        }
    }
    for (const auto& [name, useFlag] : setup_.markers)
        if (engine::DisplayObject* marker = child(name)) marker->setAlpha(flag(useFlag) ? 1 : 0);
    if (!setup_.opensOnClick) return;
    setButtonMode(true);
    onClick(setup_.clickHandler, [this] { trigger(); });
}

void GatedAnimation::trigger() {
    playSound(habits().partClickSound);
    if (!setup_.ownFlag.empty()) setAndSave(setup_.ownFlag);
    // Removed before playing, so a second click cannot restart the animation.
    removeEventListener(engine::events::kClick, setup_.clickHandler);
    gotoAndPlay(2);
}

void GatedAnimation::ended() {
    stop();
    if (setup_.endUnlocks) unlockInput();
    if (!setup_.followOnFlag.empty()) setAndSave(setup_.followOnFlag);
}

namespace {

GatedSetup doorSetup(const std::string& keyFlag, const std::string& openFlag, int endFrame) {
    GatedSetup s;
    s.endFlags = {keyFlag, openFlag};
    s.endFrame = endFrame;
    s.endLabel = "";  // a door rests on its last frame, whatever the level labels
    s.whenFlagsHold = WhenFlagsHold::WaitForRefresh;
    s.unlocksWhenShown = false;
    s.lockFrames = {};
    s.endUnlocks = false;  // doors never touch the input lock
    s.followOnFlag = openFlag;
    return s;
}

}  // namespace

// The base is initialised before the members, so doorSetup reads both names before they are moved
// from.
DoorClip::DoorClip(std::string keyFlag, std::string openFlag, int endFrame, int soundFrame,
                   std::string sound)
    : GatedAnimation(doorSetup(keyFlag, openFlag, endFrame)),
      keyFlag_(std::move(keyFlag)),
      openFlag_(std::move(openFlag)) {
    if (soundFrame > 0) addSound(soundFrame, std::move(sound));
}

void DoorClip::shown() {
    stop();
}

// Without the key flag the door stays put. With the key alone it plays, and its end frame saves
// the open flag; with both it goes straight to the end, so an opened door does not replay.
void DoorClip::fun() {
    if (!flag(keyFlag_)) return;
    if (flag(openFlag_))
        goToEnd(setup().endFrame, setup().endLabel);
    else
        gotoAndPlay(2);
}

ExitDoor::ExitDoor(GatedSetup setup) : GatedAnimation(std::move(setup)) {}

void ExitDoor::fun() {
    if (allHold(setup().endFlags)) gotoAndPlay(2);
}

void ExitDoor::ended() {
    stop();
    unlockInput();
    LevelBoard* b = board();
    if (!b) return;
    b->removel();
    // The jump takes this door off the stage; nothing of it is touched afterwards.
    b->gotoAndStop("cong");
}

StateDisplay::StateDisplay(Show show, bool stops) : show_(std::move(show)) {
    addStep(1, [this, stops] {
        // Stopping comes first so that the supplied function can still move the clip to another
        // frame or set it playing.
        if (stops) stop();
        fun();
    });
}

void StateDisplay::fun() {
    if (show_) show_(*this);
}

}  // namespace level_runtime
