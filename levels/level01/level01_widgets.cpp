/*
 * Maps the library class names of level 1 to factories that build the behaviour behind each clip.
 * Small helpers fill a setup struct for one of the runtime's families (reveal, animation, dial
 * puzzle), and makeLevel01Registry wraps them in lambdas that make a fresh object at each call.
 * The widgets are tied together mainly by named flags: one row's flag is another row's gate or
 * opening condition. A flag renamed in one place must therefore be renamed wherever else it is
 * spelled, including the frame steps added by hand below.
 */
#include "levels/level01/level01_widgets.h"

#include <string>

#include "engine/input/scroll_bar.h"
#include "level_runtime/gated_animation.h"
#include "level_runtime/inventory_slot.h"
#include "level_runtime/level_board.h"
#include "level_runtime/level_root.h"
#include "level_runtime/level_ui.h"
#include "level_runtime/pickup_item.h"
#include "level_runtime/puzzle_widget.h"
#include "level_runtime/reveal_take_widget.h"
#include "level_runtime/saved_game_popup.h"
#include "level_runtime/slider_knob.h"
#include "levels/level01/level01_content.h"
#include "levels/level01/level01_puzzles.h"
#include "levels/level01/level01_state.h"

namespace levels::level01 {

using namespace level_runtime;

namespace {

// ---- Loose pickups: class, kind, PickupFlag.
struct PickupRow {
    const char* cls;
    int kind;
    const char* flag;
};
// Kinds run from 1 to 12 while the flag numbers start again at the seventh row, so kind 8 carries
// "bonetaken2". The bone flags need exactly these spellings, because bonesDisplay builds the same
// names from 1 to 6 when it counts them.
constexpr PickupRow kPickups[] = {
    {"Symbol87copy2_197", 1, "picetaken1"},  {"Symbol91_230", 2, "picetaken2"},
    {"Symbol90copy_321", 3, "picetaken3"},   {"Symbol89copy_277", 4, "picetaken4"},
    {"Symbol92_280", 5, "picetaken5"},       {"Symbol88copy_331", 6, "picetaken6"},
    {"Symbol6copy3_278", 7, "bonetaken1"},   {"Symbol5copy4_261", 8, "bonetaken2"},
    {"Symbol4copy8_231", 9, "bonetaken3"},   {"Symbol3copy8_203", 10, "bonetaken4"},
    {"Symbol2copy12_176", 11, "bonetaken5"}, {"Symbol1copy6_60", 12, "bonetaken6"},
};

// ---- Widgets that open and offer items.
RevealSetup reveal(std::vector<std::string> openFlags, int lockFrame, int endFrame,
                   std::vector<Offer> offers) {
    RevealSetup s;
    s.openFlags = std::move(openFlags);
    s.lockFrame = lockFrame;
    s.endFrame = endFrame;
    s.offers = std::move(offers);
    return s;
}

// Takes a finished setup by value and returns it changed, so it can wrap a call to reveal. Callers
// give the same flag here and in openFlags, "puzzlesolved22" for instance, so the click's own flag
// is also the one the widget's open state depends on.
RevealSetup ownClick(RevealSetup s, std::string flag, std::string sound) {
    s.opensOnClick = true;
    s.ownFlag = std::move(flag);
    s.openSound = std::move(sound);
    s.clickCursor = true;
    return s;
}

// Returns the PickupSetup by value, which lets a row chain a modifier such as quietly() onto it.
PickupSetup item(int kind, const char* flag) {
    return PickupSetup(kind, flag);
}

// A widget whose end frame, once its offer has been taken, moves on to frame 3 and rests there.
class EmptiedOnFrame3 : public RevealTakeWidget {
public:
    // Frame 3 is reached in two ways: straight after a take, through afterTake, and through the
    // step below when frame 2 is entered with the item already gone. For both to agree, takenFlag
    // must be the flag of the offer in the setup, as "matchboxtaken" is in both places for
    // Symbol119copy_53.
    EmptiedOnFrame3(RevealSetup s, std::string takenFlag)
        : RevealTakeWidget(thenFrame3(std::move(s), this)) {
        // Covers a widget that opens again after an earlier take, when no new take will come to
        // run afterTake. While the flag is unset the step does nothing and the offer stays on
        // show.
        addStep(2, [this, takenFlag] {
            if (!flag(takenFlag)) return;
            // The item is hidden before the jump, so it can't remain on view if the child lives on
            // into frame 3.
            if (engine::DisplayObject* mc = child("mc")) mc->setVisible(false);
            gotoAndStop(3);
        });
    }

private:
    // Static because it runs while the base constructor's argument is being prepared, before there
    // is an object to call a member on. The pointer is just stored in the closures and is first
    // used when an offer is taken.
    static RevealSetup thenFrame3(RevealSetup s, engine::Clip* self) {
        // Overwrites any afterTake an offer already had, and with several offers the first one
        // taken would move the clip to frame 3.
        for (Offer& o : s.offers) o.afterTake = [self] { self->gotoAndStop(3); };
        return s;
    }
};

// ---- Animations: the flags for their last frame, lock and end frames.
GatedSetup animation(std::vector<std::string> endFlags, int endFrame, int hint = 0) {
    // The shared shape is one lock at frame 2 and no unlock frame named here. For example,
    // animation({"hubhit5"}, 21) locks at 2, ends at 21 and keeps hint at 0.
    GatedSetup s;
    s.endFlags = std::move(endFlags);
    s.endFrame = endFrame;
    s.lockFrames = {2};
    s.hint = hint;
    return s;
}

// Adds to an animation the marker pairs, each a name and its flag, and one further flag beside the
// end flags.
GatedSetup withMarkers(GatedSetup s, std::vector<std::pair<std::string, std::string>> markers,
                       std::string followOn) {
    s.markers = std::move(markers);
    s.followOnFlag = std::move(followOn);
    return s;
}

// A clip that a parent plays from frame 2: it locks and unlocks, runs on to its end and back to
// frame 1, where it stops.
class OneShot : public LevelWidget {
public:
    // The lock frame has to come before the unlock frame, as in 3 and 6 or 4 and 7. In the
    // opposite order a pass would finish with input still locked.
    OneShot(int lockFrame, int unlockFrame) {
        addStep(1, [this] { stop(); });
        addLock(lockFrame);
        addUnlock(unlockFrame);
    }
};

// The key drawer's opening: at its frame 13 it stops and moves the drawer to frame 2.
std::shared_ptr<GatedAnimation> drawerOpening() {
    GatedSetup s;
    s.endFrame = 13;
    s.lockFrames = {};
    auto w = std::make_shared<GatedAnimation>(s);
    // The step holds a raw pointer because the widget owns the step: a captured shared_ptr would
    // make the widget keep itself alive for good.
    GatedAnimation* self = w.get();
    w->addStep(13, [self] {
        // The cast gives null when there is no parent or the parent is no Clip, and then nothing
        // is moved.
        if (auto* drawer = dynamic_cast<engine::Clip*>(self->parent())) drawer->gotoAndStop(2);
    });
    return w;
}

// The bones display: all six bones taken completes the picture that is the sliders' clue.
std::shared_ptr<StateDisplay> bonesDisplay() {
    // The refresh works on frame 1 alone, so a display that has already moved to the finished
    // picture is left as it is.
    auto w = std::make_shared<StateDisplay>([](StateDisplay& d) {
        if (d.currentFrame() != 1) return;
        // With the puzzle already solved the count is skipped. This path saves no clue flag
        // itself; the step on frame 2 does that.
        if (d.flag("puzzlesolved20")) {
            d.gotoAndStop(2);
            return;
        }
        // Recounts from the flags on each refresh, so no running total has to be stored. With
        // bones 1, 2 and 5 taken, found is 3, i1, i2 and i5 are fully opaque, the other three are
        // faint, and the function returns below.
        int found = 0;
        for (int k = 1; k <= 6; ++k) {
            const bool taken = d.flag(numbered("bonetaken", k));
            if (taken) ++found;
            // A missing child affects the drawing but not the count, since found has already been
            // raised.
            if (engine::DisplayObject* bone = d.child(numbered("i", k)))
                bone->setAlpha(taken ? 1 : 0.1);
        }
        if (found < 6) return;
        // Both flags are saved before the jump, so the solved state is already recorded when the
        // frame 2 step runs.
        d.setAndSave("puzzlesolved20");
        d.setAndSave("sliderclueseen");
        d.gotoAndStop(2);
    });
    StateDisplay* self = w.get();
    // Runs on either route to frame 2, so the clue also counts as seen when the display opens
    // already solved.
    w->addStep(2, [self] {
        self->stop();
        self->setAndSave("sliderclueseen");
    });
    return w;
}

// The hook on the tree: the wall hook puts it on frame 2, and with the skull hung it offers the
// seed on frame 10.
std::shared_ptr<RevealTakeWidget> treeHook() {
    // Both flags are needed for the end state, which leaves frame 2 as a resting place between
    // them. With "hookhit" alone the clip waits on 2; once "skulhookhit" is set as well, entering
    // frame 2 sends it on to 10.
    RevealSetup s = reveal({"hookhit", "skulhookhit"}, 3, 10, {Offer("mc", item(32, "seedtaken"))});
    s.hint = 5;
    s.hintFrame = 3;
    auto w = std::make_shared<RevealTakeWidget>(s);
    RevealTakeWidget* self = w.get();
    // The frame is tested again because an earlier step for frame 1 may already have moved the
    // clip, and this jump would then pull it back to 2.
    w->addStep(1, [self] {
        if (self->currentFrame() == 1 && self->flag("hookhit")) self->gotoAndStop(2);
    });
    // Input is released before the flag test, so it is free whether the clip rests here or goes on
    // to frame 10.
    w->addStep(2, [self] {
        self->stop();
        self->unlockInput();
        if (self->flag("skulhookhit")) self->gotoAndStop(10);
    });
    return w;
}

// Names the parts n1 up to n<count>, so a count of 9 gives n1 to n9. The clip must have children
// with those names, and the value list handed to DialPuzzle needs one entry for each.
PuzzleSetup dialSetup(int count, std::string solved, std::string gate, int endFrame) {
    PuzzleSetup s;
    for (int k = 1; k <= count; ++k) s.parts.push_back(numbered("n", k));
    s.solvedFlag = std::move(solved);
    s.gates = {std::move(gate)};
    s.endFrame = endFrame;
    s.endLabel = "";
    return s;
}

// The toggle grid; only the copy on "zoom15" refreshes hint 6.
std::shared_ptr<DialPuzzle> toggleGrid(bool refreshesHint) {
    // Both copies share the solved flag, gate, values and rewards, so progress saved under those
    // flags belongs to the two of them together.
    PuzzleSetup s = dialSetup(16, "puzzlesolved15", "puzzlesolved10", 2);
    s.opening = Opening::JumpToEnd;
    s.locksOnFrame2 = false;
    s.successSound = "buro_1";
    if (refreshesHint) s.hint = 6;
    s.rewards = {Offer("mc", item(19, "wheeltaken")), Offer("mc1", item(31, "wallhooktaken"))};
    // Sixteen values in part order: n1 goes with 1, n2 and n3 with 0, n16 with 0. Changing the
    // count above means changing this list too.
    return std::make_shared<DialPuzzle>(
        s, std::vector<int>{1, 0, 0, 1, 1, 0, 0, 1, 0, 1, 0, 1, 1, 1, 1, 0}, DialState::Alpha);
}

std::shared_ptr<DialPuzzle> sixDials() {
    // The gate "puzzlesolved7" is the follow-on flag of the hjhgfctcopy_298 animation, which links
    // the two rows.
    PuzzleSetup s = dialSetup(6, "puzzlesolved17", "puzzlesolved7", 2);
    s.opening = Opening::JumpToEnd;
    s.locksOnFrame2 = false;
    s.partSound = "";
    s.successSound = "dooropen";
    s.hint = 4;
    s.rewards = {Offer("mc", item(28, "finalmaptaken"))};
    return std::make_shared<DialPuzzle>(s, std::vector<int>{5, 1, 5, 2, 4, 3});
}

std::shared_ptr<DialPuzzle> nineToggles() {
    // Unlike the other two dial puzzles, this one leaves the opening and the frame 2 lock at their
    // defaults and runs to frame 27 instead of 2.
    PuzzleSetup s = dialSetup(9, "puzzlesolved1", "puzzlesolved2", 27);
    s.successSound = "dooropen";
    s.hint = 11;
    s.rewards = {Offer("mc", item(25, "skultaken"))};
    return std::make_shared<DialPuzzle>(s, std::vector<int>{1, 2, 1, 2, 2, 2, 1, 2, 1});
}

// The slider box's copy: no knobs; open once the sliders are solved, offering quietly.
RevealSetup sliderCopy() {
    const auto quiet = [](int kind, std::string flag) {
        return PickupSetup(kind, std::move(flag)).quietly().withoutCursor();
    };
    std::vector<Offer> offers = {Offer("mc", quiet(20, "kolurutaken")),
                                 Offer("mc1", quiet(21, "shoetaken1"))};
    // Three numberings advance together from different starts: children mc2 to mc5, kinds 13 to
    // 16, flags hubtaken1 to hubtaken4. For k = 2 that gives mc4, kind 15 and "hubtaken3".
    for (int k = 0; k < 4; ++k)
        offers.emplace_back(numbered("mc", k + 2), quiet(13 + k, numbered("hubtaken", k + 1)));
    RevealSetup s = reveal({"puzzlesolved14"}, 0, 14, std::move(offers));
    s.endLabel = "";
    return s;
}

// The lock at frame 2 is released at 58, one frame before the end. exitFrameSetup starts from this
// setup, so a change here reaches the frame as well unless it is overridden there.
GatedSetup exitDoorSetup() {
    GatedSetup s;
    s.endFlags = {"puzzlesolved19"};
    s.endFrame = 59;
    s.endLabel = "";
    s.whenFlagsHold = WhenFlagsHold::PlayFromStart;
    s.lockFrames = {2};
    s.unlockFrames = {58};
    return s;
}

GatedSetup exitFrameSetup() {
    // Door and frame answer to the same flag, but the frame ends at 9 while the door runs to 59.
    // Releasing input at the frame's end would hand control back in the middle of the door's
    // opening.
    GatedSetup s = exitDoorSetup();
    s.endFrame = 9;
    s.unlockFrames = {};
    s.endUnlocks = false;  // the door's frame 58 lets go
    return s;
}

LevelUiClasses uiClasses() {
    LevelUiClasses c;
    c.pauseOverlay = "Symbol130copy_159";
    c.languageButton = "Symbol13copy4_23";
    c.languageCaption = "Symbol1_31";
    c.walkthroughButton = "Symbol1copy38_152";
    c.menuPanel = "Symbol5_155";
    c.infoPanel = "Symbol7copy14_131";
    c.rateButton = "Symbol8copy33_267";
    c.childlessInput = {"Symbol102copy_114"};
    c.stillChildlessInput = {"_1114_103"};
    c.stillHandCursor = {"_124141copy6_143"};
    c.handCursor = {"_6rthngftrg_21"};
    // These rows name members of LinkPages instead of holding addresses, so the link targets are
    // kept out of this table.
    c.linkButtons = {{"Symbol6copy2_382", &LinkPages::photoPage, false},
                     {"Symbol6copy6_385", &LinkPages::blogPage, false},
                     {"web06_22", &LinkPages::socialPage, true}};
    return c;
}

}  // namespace

// The lambdas that need services capture the shared_ptr by value, so the registry keeps the
// services alive for as long as it may build from them.
engine::BehaviourRegistry makeLevel01Registry(std::shared_ptr<const LevelServices> services) {
    engine::BehaviourRegistry r;
    r.add(kRootClass, [services]() -> std::shared_ptr<engine::Clip> {
        return std::make_shared<LevelRoot>(services, kLevelNumber, std::make_unique<Data_1>());
    });
    // Settings and content are computed once, at registration, and stored in the factory; later
    // boards are built from that stored pair.
    r.add(
        kBoardClass,
        [settings = boardSettings(), content = levelContent()]() -> std::shared_ptr<engine::Clip> {
            return std::make_shared<LevelBoard>(settings, content);
        });
    r.add<InventorySlot>("Slot_1");
    r.add<SavedGamePopup>("Symbol124copy2_27");
    r.add<engine::ScrollBar>("ScrollBar_1");
    addLevelUi(r, uiClasses(), services);

    // Each factory copies its row, so it doesn't depend on the loop variable when it runs later.
    for (const PickupRow& p : kPickups)
        r.add(p.cls, [p] { return std::make_shared<PickupItem>(PickupSetup(p.kind, p.flag)); });

    // Opened by their own click or by a drop rule, each then offering its items.
    r.add("Symbol119_43", [] {
        // The flag appears twice on purpose: in the offer, and as the second argument that the
        // frame 2 step tests.
        return std::make_shared<EmptiedOnFrame3>(
            ownClick(reveal({"puzzlesolved22"}, 0, 2, {Offer("mc", item(24, "skulhooktaken"))}),
                     "puzzlesolved22", "buro_1"),
            "skulhooktaken");
    });
    r.add("Symbol119copy_53", [] {
        RevealSetup s = reveal({"keyhit"}, 0, 2, {Offer("mc", item(23, "matchboxtaken"))});
        s.hiddenUntilOpen = {"mc"};
        return std::make_shared<EmptiedOnFrame3>(s, "matchboxtaken");
    });
    r.add("Symbol123_295", [] {
        return std::make_shared<RevealTakeWidget>(
            reveal({"puzzlesolved8"}, 0, 7, {Offer("mc", item(17, "torchtaken"))}));
    });
    r.add("Symbol1copy4_164", [] {
        return std::make_shared<RevealTakeWidget>(
            reveal({"ballhit"}, 2, 30, {Offer("mc1", item(22, "keytaken"))}));
    });
    r.add("Symbol55_165", [] { return treeHook(); });
    r.add("Symbol21copy_379", [] {
        return std::make_shared<RevealTakeWidget>(ownClick(
            reveal({"puzzlesolved21"}, 2, 14, {Offer("mc", item(18, "balltaken").quietly())}),
            "puzzlesolved21", ""));
    });
    r.add("Symbol44_366", [] {
        return std::make_shared<RevealTakeWidget>(ownClick(
            reveal({"puzzlesolved23"}, 2, 19, {Offer("mc", item(26, "theekuchitaken").quietly())}),
            "puzzlesolved23", ""));
    });
    r.add("_123321401_40", [] {
        return std::make_shared<RevealTakeWidget>(ownClick(
            reveal({"puzzlesolved18"}, 0, 2,
                   {Offer("mc", item(29, "kuduvaitaken")), Offer("mc1", item(30, "ropetaken"))}),
            "puzzlesolved18", "buro_1"));
    });
    r.add("Symbol103_364", [] {
        return std::make_shared<RevealTakeWidget>(
            reveal({"seedhit"}, 2, 16, {Offer("mc", item(34, "seedwithshoetaken").quietly())}));
    });
    r.add("sprite1063copy_369", [] {
        RevealSetup s =
            reveal({"hookhit1"}, 2, 23, {Offer("mc", item(35, "skulwithhooktaken").quietly())});
        s.hint = 3;
        return std::make_shared<RevealTakeWidget>(s);
    });
    r.add<FlowerPot>("Symbol98_221");

    // Animations played by the drop rules.
    r.add("Symbol20_270", [] {
        // The follow-on flag "puzzlesolved10" is the gate of both toggle grids, so the two
        // spellings must stay equal.
        return std::make_shared<GatedAnimation>(withMarkers(animation({"puzzlesolved11"}, 11, 2),
                                                            {{"i1", "hubhit1"},
                                                             {"i2", "hubhit2"},
                                                             {"i3", "hubhit3"},
                                                             {"i4", "hubhit4"},
                                                             {"i5", "hubhit5"}},
                                                            "puzzlesolved10"));
    });
    r.add("Symbol127_272",
          [] { return std::make_shared<GatedAnimation>(animation({"hubhit5"}, 21)); });
    r.add("hjhgfctcopy_298", [] {
        return std::make_shared<GatedAnimation>(
            withMarkers(animation({"puzzlesolved6"}, 222, 9),
                        {{"i1", "animhit1"}, {"i2", "animhit2"}}, "puzzlesolved7"));
    });
    r.add("Symbol78_192",
          [] { return std::make_shared<GatedAnimation>(animation({"ropehit"}, 18)); });
    r.add("Symbol79_194",
          [] { return std::make_shared<GatedAnimation>(animation({"skulhookhit"}, 10, 1)); });
    // The array order is the lamp number, not the copy number in the name: the third entry,
    // sprite1155copy5_292, belongs to lamp 3.
    const char* lamps[] = {"sprite1155copy_284",  "sprite1155copy2_289", "sprite1155copy5_292",
                           "sprite1155copy4_291", "sprite1155copy3_290", "sprite1155copy6_293"};
    // k starts at 1 to match the flags, hence lamps[k - 1]. It is captured by value because the
    // factory runs after the loop has ended; k = 3 gives "lamplighting3".
    for (int k = 1; k <= 6; ++k)
        r.add(lamps[k - 1], [k] {
            return std::make_shared<GatedAnimation>(animation({numbered("lamplighting", k)}, 11));
        });
    r.add("Symbol62_54", [] { return drawerOpening(); });
    r.add("Symbol11copy5_181", [] { return std::make_shared<OneShot>(3, 6); });
    r.add("Symbol11copy6_186", [] { return std::make_shared<OneShot>(4, 7); });
    r.add<LampCabinet>("Symbol42copy_283");
    r.add("Symbol137_362", [] { return bonesDisplay(); });
    r.add("sprite89_67", [] { return std::make_shared<ExitDoor>(exitDoorSetup()); });
    r.add("sprite90_62", [] { return std::make_shared<GatedAnimation>(exitFrameSetup()); });

    // Puzzles.
    r.add<PictureBox>("Symbol85_238");
    r.add<ClickOrder>("Symbol98copy_311");
    r.add<Counters>("Symbol2copy10_180");
    r.add("Symbol40copy_342", [] { return toggleGrid(true); });
    r.add("Symbol40copy2_198", [] { return toggleGrid(false); });
    r.add<SliderBox>("Symbol61copy3_345");
    // Opens on "puzzlesolved14", the flag also handed to the slider knobs below.
    r.add("Symbol61copy2_206", [] { return std::make_shared<RevealTakeWidget>(sliderCopy()); });
    r.add("SliderKnobMiddle_1", [] {
        return std::make_shared<SliderKnob>(KnobZone::Middle, "puzzlesolved14", "zoom19");
    });
    r.add("SliderKnobBottum_1", [] {
        return std::make_shared<SliderKnob>(KnobZone::Bottum, "puzzlesolved14", "zoom19");
    });
    r.add("Symbol52copy2_57", [] { return sixDials(); });
    r.add("Symbol98copy_322", [] { return nineToggles(); });
    r.add<KnockPuzzle>("Symbol136copy_334");
    return r;
}

}  // namespace levels::level01
