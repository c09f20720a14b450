/*
 * Runs seven puzzle widgets of the level as timelines with code attached to their frames. Each
 * constructor registers its frame steps, and the step on frame 1 reads the saved flags to restore
 * the widget or make it playable. A solved puzzle saves its flag and, in several widgets, plays on
 * to a frame that offers pickups through the shared offer step. Only flags last between showings;
 * half-made attempts live in members and are cleared on frame 1. Some flags link widgets: the
 * counters, for instance, wait for the click order.
 */
#include "levels/level01/level01_puzzles.h"

#include "engine/display/text_field.h"
#include "level_runtime/level_board.h"
#include "level_runtime/slider_knob.h"
#include "level_runtime/widget_take.h"
#include "levels/level01/level01_state.h"

namespace levels::level01 {

using namespace level_runtime;

namespace {

void setAlphaOf(engine::Container& parent, const std::string& child, double alpha) {
    if (engine::DisplayObject* c = parent.child(child)) c->setAlpha(alpha);
}

void setVisibleOf(engine::Container& parent, const std::string& child, bool shown) {
    if (engine::DisplayObject* c = parent.child(child)) c->setVisible(shown);
}

void offer(LevelWidget& w, const std::string& child, const PickupSetup& item, int index,
           std::function<void()> afterTake = {}) {
    if (auto* c = w.childAs<engine::Container>(child))
        offerStep(*c, item, childHandlerName(w, index), std::move(afterTake));
}

// Parts n1 .. n<count> of a widget listen for clicks (or stop listening).
void listenToParts(engine::Container& widget, int count, bool on, bool cursor,
                   const std::function<void(engine::Clip&)>& clicked) {
    for (int k = 1; k <= count; ++k) {
        auto* part = widget.childAs<engine::Clip>(numbered("n", k));
        if (!part) continue;
        if (!on) {
            part->removeEventListener(engine::events::kClick, "clickFun");
            continue;
        }
        if (cursor) part->setButtonMode(true);
        // The name must be the one removed above, or switching the parts off would leave them
        // clickable. A number without a child is skipped.
        part->onClick("clickFun", [clicked, part] { clicked(*part); });
    }
}

}  // namespace

// ---- Picture box.

PictureBox::PictureBox() {
    addStep(1, [this] { shown(); });
    // Frame 2 is the completed box. The switch, the drop effects and a later showing all arrive
    // here, so puzzlesolved2 is saved whichever way the box was finished.
    addStep(2, [this] {
        stop();
        refreshHint(10);
        setAndSave("puzzlesolved2");
    });
}

void PictureBox::shown() {
    stop();
    unlockInput();
    if (flag("puzzlesolved4")) {
        gotoAndStop(2);
    } else {
        for (int k = 1; k <= 6; ++k) {
            const bool placed = flag(numbered("picehit", k));
            setAlphaOf(*this, numbered("i", k), placed ? 1 : 0);
            if (!placed) setAlphaOf(*this, numbered("n", k), 0);
        }
    }
    for (int k = 1; k <= 6; ++k) setAlphaOf(*this, numbered("n", k), 0);
    auto* light = child("lightMc");
    auto* lightSwitch = childAs<engine::Clip>("switchMc");
    if (flag("magigallighton")) {
        if (light) light->setVisible(true);
        if (lightSwitch) lightSwitch->gotoAndStop(2);
    } else {
        if (light) light->setVisible(false);
        if (lightSwitch) {
            lightSwitch->setButtonMode(true);
            lightSwitch->onClick("switchFun", [this] { switchOn(); });
        }
    }
    setVisibleOf(*this, "magnifierMc", flag("magnifierhit"));
}

void PictureBox::switchOn() {
    auto* lightSwitch = childAs<engine::Clip>("switchMc");
    if (lightSwitch) lightSwitch->removeEventListener(engine::events::kClick, "switchFun");
    setAndSave("magigallighton");
    setVisibleOf(*this, "lightMc", true);
    if (lightSwitch) lightSwitch->gotoAndStop(2);
    playSound("switchon_1");
    LevelBoard* b = board();
    // The light may be switched on at any time. If a piece or the magnifier is still to come, the
    // drop effect that brings the last one completes the box instead.
    if (!b || !b->checkvariables(6, "picehit") || !flag("magnifierhit")) return;
    cluon();
    setAndSave("puzzlesolved4");
    gotoAndStop(2);
}

// Reads the light's flag rather than the clip, so the flag must be saved before the call. Marks
// appear only with light and magnifier together, and piece 1 shows its picture without a mark.
void PictureBox::cluon() {
    const bool lit = flag("magigallighton") && flag("magnifierhit");
    for (int k = 1; k <= 6; ++k) {
        if (!flag(numbered("picehit", k))) continue;
        setAlphaOf(*this, numbered("i", k), 1);
        if (lit && k != 1) setAlphaOf(*this, numbered("n", k), 1);
    }
}

// ---- Click order.

ClickOrder::ClickOrder() {
    addStep(1, [this] { shown(); });
    addStep(2, [this] {
        lockInput();
        refreshHint(101);
    });
    addStep(32, [this] {
        stop();
        unlockInput();
        setAndSave("puzzlesolved5");
    });
}

void ClickOrder::shown() {
    stop();
    record_.clear();
    // puzzlesolved3 is saved at the last click and puzzlesolved5 only on frame 32. Going to frame
    // 32 here also saves the second flag for a player who left during the animation.
    if (flag("puzzlesolved3")) {
        gotoAndStop(32);
        return;
    }
    listen(true);
}

void ClickOrder::listen(bool on) {
    listenToParts(*this, 12, on, false, [this](engine::Clip& part) { press(part); });
}

void ClickOrder::press(engine::Clip& part) {
    record_ += part.name();
    part.gotoAndStop(2);
    playSound("arrowsnd_1");
    // Names are joined without a separator: n1 and n2 give "n1n2", four characters, and the 2 is
    // compared with the target's fourth. A first press of a two-character name is therefore not
    // judged yet.
    if (record_.size() < 4) return;
    const std::string_view target = kTarget;
    const std::size_t last = record_.size() - 1;
    if (last >= target.size() || record_[last] != target[last]) {
        // Only the last character is compared: the record starts again from this part.
        record_.clear();
        for (int k = 1; k <= 12; ++k)
            if (auto* p = childAs<engine::Clip>(numbered("n", k))) p->gotoAndStop(1);
        record_ = part.name();
        part.gotoAndStop(2);
        return;
    }
    if (record_ != target) return;
    listen(false);
    setAndSave("puzzlesolved3");
    playSound("dooropen");
    gotoAndPlay(2);
}

// ---- Counters.

Counters::Counters() {
    addStep(1, [this] { shown(); });
    addStep(6, [this] {
        lockInput();
        refreshHint(13);
    });
    addStep(19, [this] {
        stop();
        unlockInput();
        if (flag("magnifiertaken")) {
            setVisibleOf(*this, "mc", false);
            gotoAndStop(31);
            return;
        }
        // Taking the magnifier plays the closing frames from 20 to 31; if it is already taken, the
        // branch above goes straight to 31.
        offer(*this, "mc", PickupSetup(27, "magnifiertaken"), 0, [this] { gotoAndPlay(20); });
    });
    addStep(31, [this] {
        stop();
        unlockInput();
    });
}

void Counters::showCounts(bool empty) {
    for (int j = 1; j <= 4; ++j)
        if (auto* t = childAs<engine::TextField>(numbered("t", j)))
            t->setText(empty ? "" : std::to_string(count(j)));
}

void Counters::shown() {
    stop();
    counts_ = {};
    unlockInput();
    showCounts(true);
    // Solved with the magnifier still there goes back to the frame that offers it. Solved and
    // taken stays on frame 1 with no listeners.
    if (flag("puzzlesolved16")) {
        if (!flag("magnifiertaken")) gotoAndStop(19);
        return;
    }
    listen(true);
}

void Counters::listen(bool on) {
    // The counter's number is the last character of its name: n3 gives 3. This holds for one-digit
    // names only.
    listenToParts(*this, 4, on, true,
                  [this](engine::Clip& counter) { press(counter.name().back() - '0'); });
}

void Counters::press(int j) {
    playSound("arrowsnd_1");
    // Back on frame 1 (from another counter's frame), frame 1's script clears the counts first.
    gotoAndStop(j);
    if (auto* feedback = childAs<engine::Clip>("mc")) feedback->gotoAndPlay(2);
    int& c = counts_[static_cast<std::size_t>(j - 1)];
    // Counts run from 0 to 5 and wrap: a press on 5 gives 0.
    c = (c + 1) % 6;
    if (auto* t = childAs<engine::TextField>(numbered("t", j))) t->setText(std::to_string(c));
    // The numbers are judged only at a press, so the right ones entered before puzzlesolved5 holds
    // do not solve the puzzle by themselves later.
    if (counts_ != std::array<int, 4>{5, 2, 3, 4} || !flag("puzzlesolved5")) return;
    playSound("buro_1");
    listen(false);
    setAndSave("puzzlesolved16");
    gotoAndPlay(2);
}

// ---- Slider box.

SliderBox::SliderBox() {
    addStep(1, [this] { shown(); });
    addStep(2, [this] {
        lockInput();
        refreshHint(7);
    });
    addStep(14, [this] {
        stop();
        unlockInput();
        offer(*this, "mc", PickupSetup(20, "kolurutaken"), 0);
        offer(*this, "mc1", PickupSetup(21, "shoetaken1"), 1);
        // The four shields follow the first two items. For k = 2 the child is mc4, the kind 15,
        // the flag hubtaken3 and the handler index 4.
        for (int k = 0; k < 4; ++k)
            offer(*this, numbered("mc", k + 2), PickupSetup(13 + k, numbered("hubtaken", k + 1)),
                  k + 2);
    });
}

void SliderBox::shown() {
    stop();
    unlockInput();
    if (flag("puzzlesolved14")) {
        gotoAndStop(14);
        return;
    }
    LevelBoard* b = board();
    // The check for every frame starts only while the board is on this box's own screen.
    if (!b || b->currentLabel() != "zoom19") return;
    addEventListener(engine::events::kEnterFrame, "checkFun", [this](engine::Event&) { check(); });
}

// Polls the knobs each frame and gives up at the first one out of place. The position strings are
// compared exactly with the knob's pointstr, so their spelling must stay in step with it.
void SliderBox::check() {
    static constexpr std::array<const char*, 6> kPositions = {"middle", "bottum", "bottum",
                                                              "middle", "bottum", "middle"};
    if (!flag("sliderclueseen")) return;
    for (int k = 1; k <= 6; ++k) {
        auto* knob = childAs<SliderKnob>(numbered("n", k));
        if (!knob || knob->pointstr != kPositions[static_cast<std::size_t>(k - 1)]) return;
    }
    // Stops the polling before anything else, so that the solved part below runs once and not
    // again on the next frame.
    removeEventListener(engine::events::kEnterFrame, "checkFun");
    setAndSave("puzzlesolved14");
    if (LevelBoard* b = board())
        for (int kind = 7; kind <= 12; ++kind) b->visiblefalse(kind);
    for (int k = 1; k <= 6; ++k)
        if (auto* knob = childAs<SliderKnob>(numbered("n", k))) knob->died();
    playSound("dooropen");
    gotoAndPlay(2);
}

// ---- Knock puzzle.

KnockPuzzle::KnockPuzzle() {
    addStep(1, [this] { shown(); });
}

void KnockPuzzle::shown() {
    stop();
    record_.clear();
    unlockInput();
    if (!flag("puzzlesolved19")) listen(true);
}

void KnockPuzzle::listen(bool on) {
    listenToParts(*this, 3, on, true, [this](engine::Clip& panel) { knock(panel); });
}

void KnockPuzzle::knock(engine::Clip& panel) {
    playSound("arrowsnd_1");
    panel.gotoAndPlay(2);
    record_.push_back(panel.name());
    // The record can grow past the sequence, because right knocks are kept while the clue paper is
    // unread. A further knock then checks again, and only the first entries count.
    if (record_.size() >= kSequence.size()) check();
}

void KnockPuzzle::check() {
    LevelBoard* b = board();
    auto* message = b ? b->childAs<engine::TextField>("txtObject") : nullptr;
    for (std::size_t i = 0; i < kSequence.size(); ++i) {
        if (record_[i] == kSequence[i]) continue;
        if (message) message->setText("your knock wrong sequence");
        // One wrong knock discards the whole attempt, but it is noticed only when enough knocks
        // have been made.
        record_.clear();
        return;
    }
    // The right knocks mean nothing until the clue paper has been read; the record stays.
    if (!flag("finalmapseen")) return;
    if (message) message->setText("your done it");
    listen(false);
    setAndSave("puzzlesolved19");
    // The flag is saved before the board leaves this screen. The clue paper (28) has done its work
    // and is taken out of the inventory.
    if (b) {
        b->visiblefalse(28);
        b->gotoAndStop("main");
    }
}

// ---- Flower pot.

FlowerPot::FlowerPot() {
    addStep(1, [this] { shown(); });
    addStep(2, [this] { armed(); });
    // Each dig locks input on its first frames and unlocks at its stop, so a click cannot fall in
    // the middle. From frame 2, the clicks stop at 5, 10, 16, 20 and 24.
    for (const int f : {3, 6, 11, 17, 21, 25}) addLock(f);
    for (const int f : {5, 10, 16, 20, 24})
        addStep(f, [this] {
            stop();
            unlockInput();
        });
    // The sixth click gets here. The flag is saved before the long run to frame 151, so a player
    // who leaves during it finds the boot on offer at the next showing.
    addStep(31, [this] {
        lockInput();
        listen(false);
        setAndSave("puzzlesolved13");
    });
    addStep(151, [this] {
        stop();
        unlockInput();
        offer(*this, "mc", PickupSetup(33, "shoewithsand").withoutCursor(), 0);
    });
}

void FlowerPot::shown() {
    stop();
    unlockInput();
    // Boot and trowel are in but the digging is unfinished: it starts over from frame 2, as the
    // number of digs is not saved.
    if (flag("puzzlesolved12") && !flag("puzzlesolved13")) {
        gotoAndStop(2);
        return;
    }
    setAlphaOf(*this, "i1", flag("shoehit1") ? 1 : 0);
    setAlphaOf(*this, "i2", flag("shoehit2") ? 1 : 0);
    if (flag("puzzlesolved13")) gotoAndStop(151);
}

void FlowerPot::armed() {
    stop();
    refreshHint(8);
    if (flag("puzzlesolved13")) {
        gotoAndStop(151);
        return;
    }
    listen(true);
}

void FlowerPot::listen(bool on) {
    if (!on) {
        removeEventListener(engine::events::kClick, "digFun");
        return;
    }
    // The pot as a whole takes the click, and play() goes on from the stop where the timeline
    // stands.
    onClick("digFun", [this] { play(); });
}

// ---- Lamp cabinet.

LampCabinet::LampCabinet() {
    addStep(1, [this] { shown(); });
}

void LampCabinet::shown() {
    stop();
    unlockInput();
    if (flag("puzzlesolved8")) {
        // An opened cabinet shows its drawer on the last frame, without the animation or a
        // listening button.
        if (auto* drawer = childAs<engine::Clip>("drawer"))
            drawer->gotoAndStop(drawer->totalFrames());
        return;
    }
    if (auto* button = childAs<engine::Container>("butn")) {
        button->setButtonMode(true);
        button->onClick("clickFun", [this] { pressButton(); });
    }
}

void LampCabinet::pressButton() {
    // The button listens from the start but does nothing until the sixth lamp's drop effect has
    // saved puzzlesolved9. The listener stays, so a later press works.
    if (!flag("puzzlesolved9")) return;
    playSound("dooropen");
    if (auto* button = childAs<engine::Container>("butn"))
        button->removeEventListener(engine::events::kClick, "clickFun");
    setAndSave("puzzlesolved8");
    if (auto* drawer = childAs<engine::Clip>("drawer")) drawer->gotoAndPlay(2);
}

}  // namespace levels::level01
