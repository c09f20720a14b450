/*
 * Gives widgets their link to the level and ties what they start to their stay on the stage. Board
 * and state record are looked up afresh through the display tree on each use, so outside a level
 * most calls fall back to a default or do nothing. Frame steps are collected per frame and run by
 * a single script, and an input lock still held when the widget is removed is released by left().
 */
#include "level_runtime/level_widget.h"

#include "level_runtime/level_board.h"
#include "level_runtime/level_root.h"

namespace level_runtime {

LevelWidget::LevelWidget() {
    addEventListener(engine::events::kRemovedFromStage, "widgetLeft", [this](engine::Event& e) {
        // Only the widget's own removal counts; an event whose target is some child must not
        // release the lock.
        if (e.target == this) left();
    });
}

LevelBoard* LevelWidget::board() const {
    return LevelBoard::of(*this);
}

LevelState* LevelWidget::state() const {
    LevelRoot* r = LevelRoot::of(*this);
    return r ? &r->state() : nullptr;
}

const WidgetHabits& LevelWidget::habits() const {
    // Static, so the returned reference stays valid when there is no board.
    static const WidgetHabits kOutsideALevel;
    const LevelBoard* b = board();
    return b ? b->settings().widgets : kOutsideALevel;
}

bool LevelWidget::flag(std::string_view name) const {
    const LevelState* s = state();
    return s && s->flag(name);
}

bool LevelWidget::allHold(const std::vector<std::string>& names) const {
    // Without this test the loop would report true for an empty list, as allOf() does for
    // conditions.
    if (names.empty()) return false;
    for (const std::string& n : names)
        if (!flag(n)) return false;
    return true;
}

void LevelWidget::setAndSave(std::string_view name) {
    if (LevelBoard* b = board())
        b->setFlag(name);
    else if (LevelState* s = state())
        s->setFlag(name, true);
}

void LevelWidget::lockInput() {
    if (LevelState* s = state()) s->enablefalse();
    // A yes or no, not a count: after two lockInput() calls a single unlockInput() lets go.
    holdsLock_ = true;
}

void LevelWidget::unlockInput() {
    if (LevelState* s = state()) s->enabletrue();
    holdsLock_ = false;
}

void LevelWidget::left() {
    // An animation cut short by a screen change must not leave the board deaf.
    if (holdsLock_) unlockInput();
}

void LevelWidget::refreshHint(int number) {
    if (LevelBoard* b = board(); b && number > 0) b->hintfun(number);
}

void LevelWidget::playSound(std::string_view name) {
    if (LevelBoard* b = board(); b && !name.empty()) b->playsound(name);
}

void LevelWidget::addStep(int frame, std::function<void()> step) {
    auto& steps = steps_[frame];
    // The script is registered with the first step only. Three steps on frame 5 share one script;
    // registering it each time would run the whole list more than once.
    if (steps.empty()) addFrameScript(frame, [this, frame] { runSteps(frame); });
    steps.push_back(std::move(step));
}

void LevelWidget::addSound(int frame, std::string name) {
    addStep(frame, [this, name = std::move(name)] { playSound(name); });
}

void LevelWidget::addLock(int frame) {
    addStep(frame, [this] { lockInput(); });
}

void LevelWidget::addUnlock(int frame) {
    addStep(frame, [this] { unlockInput(); });
}

void LevelWidget::runSteps(int frame) {
    // A widget that was off the stage from the start still runs all its steps; only leaving during
    // the run cuts them short.
    const bool wasOnStage = onStage();
    // Steps added during the run wait until the frame's script runs again.
    const auto steps = steps_[frame];  // a step may add steps
    for (const auto& step : steps) {
        if (wasOnStage && !onStage()) return;
        step();
    }
}

void LevelWidget::after(std::int64_t ms, std::function<void()> fn) {
    LevelRoot* r = LevelRoot::of(*this);
    if (!r || !r->services().scheduler) return;
    // The widget is handed over as the owner of the delay, so it must already be held by a
    // shared_ptr. Without a root or scheduler, fn is dropped and never runs.
    r->services().scheduler->after(ms, shared_from_this(), std::move(fn));
}

void LevelWidget::goToEnd(int endFrame, const std::optional<std::string>& label) {
    // An unset label means the habit's label, while a label set to "" skips it: with "" and
    // endFrame 12 the clip rests on 12 whatever the habit says. A label the clip lacks also leads
    // to endFrame.
    const std::string& name = label ? *label : habits().endLabel;
    if (!name.empty() && frameOf(name) != 0)
        gotoAndStop(name);
    else
        gotoAndStop(endFrame);
}

}  // namespace level_runtime
