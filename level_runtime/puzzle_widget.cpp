/*
 * Drives a puzzle through its frames: frame 1 arms the parts, a part's click changes that part and
 * runs the check, and success leads to the end frame, where the rewards are offered. The solved
 * flag carries the result from one showing to the next, so a solved puzzle skips straight to its
 * end. Subclasses supply what a click changes and what counts as on target.
 */
#include "level_runtime/puzzle_widget.h"

#include "level_runtime/level_board.h"

namespace level_runtime {

PuzzleWidget::PuzzleWidget(PuzzleSetup setup) : setup_(std::move(setup)) {
    addStep(1, [this] { shown(); });
    addStep(2, [this] {
        // An explicit false in the setup also wins over the level's habit; the habit counts only
        // when the field is unset.
        if (setup_.locksOnFrame2.value_or(habits().puzzleLocksOnFrame2)) lockInput();
        playSound(setup_.frame2Sound);
    });
    if (setup_.hint > 0) addStep(setup_.hintFrame, [this] { refreshHint(setup_.hint); });
    addStep(setup_.endFrame, [this] { ended(); });
}

engine::Clip* PuzzleWidget::part(std::size_t index) const {
    return index < setup_.parts.size() ? childAs<engine::Clip>(setup_.parts[index]) : nullptr;
}

void PuzzleWidget::shown() {
    stop();
    if (setup_.unlocksWhenShown) unlockInput();
    // A solved puzzle leaves before listen(true), so its parts get no handlers and cannot be
    // changed again.
    if (flag(setup_.solvedFlag)) {
        goToEnd(setup_.endFrame, setup_.endLabel);
        return;
    }
    resetParts();
    listen(true);
}

void PuzzleWidget::listen(bool on) {
    const bool cursor = habits().partsHandCursor;
    for (std::size_t i = 0; i < setup_.parts.size(); ++i) {
        engine::Clip* p = part(i);
        if (!p) continue;
        if (!on) {
            p->removeEventListener(engine::events::kClick, setup_.partHandler);
            continue;
        }
        if (cursor) p->setButtonMode(true);
        p->addEventListener(engine::events::kClick, setup_.partHandler, [this](engine::Event& e) {
            if (auto* clicked = e.currentTarget ? e.currentTarget->asClip() : nullptr)
                clickFun(*clicked);
        });
    }
}

void PuzzleWidget::clickFun(engine::Clip& clicked) {
    playSound(setup_.partSound.value_or(habits().partClickSound));
    changePart(clicked);
    clickFun1();
}

void PuzzleWidget::clickFun1() {
    if (!partsOnTarget()) return;
    // A gate that fails leaves the parts listening, and nothing here watches the flags: the check
    // runs again at the next part click or direct call.
    for (const std::string& g : setup_.gates)
        if (!flag(g)) return;
    succeed();
}

void PuzzleWidget::succeed() {
    // The listeners go first, so that clicks during the delay or the opening cannot move a part or
    // succeed a second time.
    listen(false);
    setAndSave(setup_.solvedFlag);
    if (LevelBoard* b = board())
        for (const int kind : setup_.removesOnSuccess) b->visiblefalse(kind);
    playSound(setup_.successSound);
    const int delay = setup_.openingDelayMs.value_or(habits().openingDelayMs);
    if (delay > 0)
        after(delay, [this] { startOpening(); });
    else
        startOpening();
}

void PuzzleWidget::startOpening() {
    if (setup_.opening == Opening::JumpToEnd)
        goToEnd(setup_.endFrame, setup_.endLabel);
    else
        gotoAndPlay(2);
}

void PuzzleWidget::ended() {
    stop();
    unlockInput();
    // The index counts rewards, not children found, so a missing child does not shift the handler
    // names of those after it.
    for (int i = 0; i < static_cast<int>(setup_.rewards.size()); ++i) {
        const Offer& o = setup_.rewards[static_cast<std::size_t>(i)];
        if (auto* c = childAs<engine::Container>(o.child))
            offerStep(*c, o.item, childHandlerName(*this, i), o.afterTake);
    }
    if (!setup_.followOnFlag.empty()) setAndSave(setup_.followOnFlag);
}

DialPuzzle::DialPuzzle(PuzzleSetup setup, std::vector<int> targets, DialState state)
    : PuzzleWidget(std::move(setup)), targets_(std::move(targets)), state_(state) {}

int DialPuzzle::stateOf(const engine::Clip& p) const {
    // Just an alpha of exactly 1 reads as on; a half-faded part reads as 0, and its next click
    // sets it to 1.
    if (state_ == DialState::Alpha) return p.alpha() == 1 ? 1 : 0;
    return p.currentFrame();
}

void DialPuzzle::changePart(engine::Clip& p) {
    if (state_ == DialState::Alpha) {
        p.setAlpha(p.alpha() == 1 ? 0 : 1);
        return;
    }
    // A dial on its last frame stays there.
    if (p.currentFrame() < p.totalFrames())
        p.gotoAndStop(p.currentFrame() + 1);
    else
        p.stop();
}

bool DialPuzzle::partsOnTarget() const {
    // A target list of another length than the parts can never match, and this keeps the indexes
    // below paired.
    if (targets_.size() != setup().parts.size()) return false;
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        const engine::Clip* p = part(i);
        if (!p || stateOf(*p) != targets_[i]) return false;
    }
    return true;
}

void DialPuzzle::resetParts() {
    // Toggle cells start from 0: with targets {1, 0, 1}, clicks on the first and third parts solve
    // the puzzle if its gates hold.
    if (state_ != DialState::Alpha) return;  // dials stand on the frame they were created on
    for (std::size_t i = 0; i < setup().parts.size(); ++i)
        if (engine::Clip* p = part(i)) p->setAlpha(0);
}

}  // namespace level_runtime
