/*
 * Holds an animation on frame 1 until it is opened, then offers its pickup children on the end
 * frame. When the open flags already hold, frame 1 jumps to that end frame, so both ways meet in
 * the same last step.
 */
#include "level_runtime/reveal_take_widget.h"

namespace level_runtime {

RevealTakeWidget::RevealTakeWidget(RevealSetup setup) : setup_(std::move(setup)) {
    addStep(1, [this] { shown(); });
    if (setup_.lockFrame > 0) addLock(setup_.lockFrame);
    if (setup_.hint > 0) addStep(setup_.hintFrame, [this] { refreshHint(setup_.hint); });
    addStep(setup_.endFrame, [this] { ended(); });
}

void RevealTakeWidget::shown() {
    stop();
    if (setup_.unlocksWhenShown) unlockInput();
    if (allHold(setup_.openFlags)) {
        goToEnd(setup_.endFrame, setup_.endLabel);
        return;
    }
    for (const std::string& name : setup_.hiddenUntilOpen)
        if (engine::DisplayObject* c = child(name)) c->setVisible(false);
    if (!setup_.opensOnClick) return;
    if (setup_.clickCursor) setButtonMode(true);
    onClick(setup_.clickHandler, [this] { open(); });
}

void RevealTakeWidget::open() {
    // Dropped before anything else, so a second click during the animation cannot start it over
    // from frame 2.
    removeEventListener(engine::events::kClick, setup_.clickHandler);
    // shown() looks at openFlags alone, so this flag helps a later showing start open just when it
    // is listed there too.
    if (!setup_.ownFlag.empty()) setAndSave(setup_.ownFlag);
    playSound(setup_.openSound);
    gotoAndPlay(2);
}

void RevealTakeWidget::ended() {
    stop();
    unlockInput();
    for (int i = 0; i < static_cast<int>(setup_.offers.size()); ++i) {
        const Offer& o = setup_.offers[static_cast<std::size_t>(i)];
        if (auto* c = childAs<engine::Container>(o.child))
            offerStep(*c, o.item, childHandlerName(*this, i), o.afterTake);
    }
}

}  // namespace level_runtime
