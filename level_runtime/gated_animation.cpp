#include "level_runtime/gated_animation.h"

#include "level_runtime/level_board.h"

namespace level_runtime {

GatedAnimation::GatedAnimation(GatedSpec spec) : spec_(std::move(spec)) {
    addStep(1, [this] { shown(); });
    for (const int f : spec_.lockFrames) addLock(f);
    if (spec_.hint > 0) addStep(spec_.hintFrame, [this] { refreshHint(spec_.hint); });
    for (const int f : spec_.unlockFrames) addUnlock(f);
    addStep(spec_.endFrame, [this] { ended(); });
}

void GatedAnimation::shown() {
    stop();
    if (spec_.unlocksWhenShown) unlockInput();
    if (allHold(spec_.endFlags)) {
        switch (spec_.whenFlagsHold) {
            case WhenFlagsHold::RestAtEnd:
                goToEnd(spec_.endFrame, spec_.endLabel);
                return;
            case WhenFlagsHold::PlayFromStart:
                gotoAndPlay(2);
                return;
            case WhenFlagsHold::WaitForRefresh:
                return;
        }
    }
    for (const auto& [name, useFlag] : spec_.markers)
        if (engine::DisplayObject* marker = child(name)) marker->setAlpha(flag(useFlag) ? 1 : 0);
    if (!spec_.opensOnClick) return;
    setButtonMode(true);
    addEventListener(engine::events::kClick, spec_.clickHandler,
                     [this](engine::Event&) { trigger(); });
}

void GatedAnimation::trigger() {
    playSound(habits().partClickSound);
    if (!spec_.ownFlag.empty()) setAndSave(spec_.ownFlag);
    removeEventListener(engine::events::kClick, spec_.clickHandler);
    gotoAndPlay(2);
}

void GatedAnimation::ended() {
    stop();
    if (spec_.endUnlocks) unlockInput();
    if (!spec_.followOnFlag.empty()) setAndSave(spec_.followOnFlag);
}

namespace {

GatedSpec doorSpec(const std::string& keyFlag, const std::string& openFlag, int endFrame) {
    GatedSpec s;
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

DoorClip::DoorClip(std::string keyFlag, std::string openFlag, int endFrame, int soundFrame,
                   std::string sound)
    : GatedAnimation(doorSpec(keyFlag, openFlag, endFrame)),
      keyFlag_(std::move(keyFlag)),
      openFlag_(std::move(openFlag)) {
    if (soundFrame > 0) addSound(soundFrame, std::move(sound));
}

void DoorClip::shown() {
    stop();
}

void DoorClip::fun() {
    if (!flag(keyFlag_)) return;
    if (flag(openFlag_))
        goToEnd(spec().endFrame, spec().endLabel);
    else
        gotoAndPlay(2);
}

ExitDoor::ExitDoor(GatedSpec spec) : GatedAnimation(std::move(spec)) {}

void ExitDoor::fun() {
    if (allHold(spec().endFlags)) gotoAndPlay(2);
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
        if (stops) stop();
        fun();
    });
}

void StateDisplay::fun() {
    if (show_) show_(*this);
}

}  // namespace level_runtime
