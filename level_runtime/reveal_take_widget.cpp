#include "level_runtime/reveal_take_widget.h"

namespace level_runtime {

RevealTakeWidget::RevealTakeWidget(RevealSpec spec) : spec_(std::move(spec)) {
    addStep(1, [this] { shown(); });
    if (spec_.lockFrame > 0) addLock(spec_.lockFrame);
    if (spec_.hint > 0) addStep(spec_.hintFrame, [this] { refreshHint(spec_.hint); });
    addStep(spec_.endFrame, [this] { ended(); });
}

void RevealTakeWidget::shown() {
    stop();
    if (spec_.unlocksWhenShown) unlockInput();
    if (allHold(spec_.openFlags)) {
        goToEnd(spec_.endFrame, spec_.endLabel);
        return;
    }
    for (const std::string& name : spec_.hiddenUntilOpen)
        if (engine::DisplayObject* c = child(name)) c->setVisible(false);
    if (!spec_.opensOnClick) return;
    if (spec_.clickCursor) setButtonMode(true);
    addEventListener(engine::events::kClick, spec_.clickHandler,
                     [this](engine::Event&) { open(); });
}

void RevealTakeWidget::open() {
    removeEventListener(engine::events::kClick, spec_.clickHandler);
    if (!spec_.ownFlag.empty()) setAndSave(spec_.ownFlag);
    playSound(spec_.openSound);
    gotoAndPlay(2);
}

void RevealTakeWidget::ended() {
    stop();
    unlockInput();
    for (int i = 0; i < static_cast<int>(spec_.offers.size()); ++i) {
        const Offer& o = spec_.offers[static_cast<std::size_t>(i)];
        if (auto* c = childAs<engine::Container>(o.child))
            offerStep(*c, o.item, childHandlerName(*this, i), o.afterTake);
    }
}

}  // namespace level_runtime
