/*
 * Builds the part of the test level that the widget tests play on: its flags, settings, symbols,
 * behaviours and screens. widgetWing() supplies the screens and two hooks, one filling the fixture
 * library and one making the WidgetData state. Small functions describe each widget; addSymbols()
 * ties the descriptions to symbol names, and the screens place those symbols under the instance
 * names the tests use. Names join it all as plain strings, so a flag must be spelled alike in
 * WidgetData, the setups, the hints and the drop rule. A symbol also needs at least as many frames
 * as its setup's end frame.
 */
#include "tests/level_widgets/widget_level.h"

#include "level_runtime/gated_animation.h"
#include "level_runtime/level_ui.h"
#include "level_runtime/pickup_item.h"
#include "level_runtime/puzzle_widget.h"
#include "level_runtime/reveal_take_widget.h"
#include "level_runtime/slider_knob.h"

namespace level_runtime::testing {

using engine::testing::FixtureLibrary;
using engine::testing::SymbolBuilder;

// Ties each flag's name to its field, so a widget asking by name and a test writing the field
// reach the same value. A new flag needs both the field and a line here to be found by name.
WidgetData::WidgetData() {
    declare("loosetaken", loosetaken);
    declare("chestopen", chestopen);
    declare("prizetaken", prizetaken);
    declare("prize2taken", prize2taken);
    declare("trunkhit", trunkhit);
    declare("trunkprizetaken", trunkprizetaken);
    declare("gatehit", gatehit);
    declare("marker1", marker1);
    declare("gatedone", gatedone);
    declare("switchthrown", switchthrown);
    declare("dialgate", dialgate);
    declare("dialsolved", dialsolved);
    declare("dialprizetaken", dialprizetaken);
    declare("togglesolved", togglesolved);
    declare("keyused", keyused);
    declare("dooropen", dooropen);
    declare("exitopen", exitopen);
    declare("slidersolved", slidersolved);
}

BoardSettings widgetSettings() {
    BoardSettings s = testBoardSettings();
    // The switch's setup names no sound of its own; the click_t that its tests count comes from
    // this setting.
    s.widgets.partClickSound = "click_t";
    return s;
}

// Each hint has a number and the condition that retires it: hint 3 shows until chestopen is true.
// The drop rule applies only while trunkhit is false and itself sets that flag, so the key opens
// the trunk once; it then plays the trunk from frame 2.
LevelContent widgetContent() {
    LevelContent c = testLevelContent();
    c.hints.emplace_back(3, flagIs("chestopen", true));
    c.hints.emplace_back(4, flagIs("gatedone", true));
    c.hints.emplace_back(5, flagIs("dialsolved", true));
    // The key dropped on the trunk opens it.
    c.dropRules.emplace_back("i1", "zoom4", flagIs("trunkhit", false), "trunk", "trunkhit",
                             playFrom(2));
    return c;
}

namespace {

// Both copies of the chest come from here and differ only in the hint they refresh. Sharing the
// flags makes them twins: opening one or taking from it counts for the other.
RevealSetup chest(int hint) {
    RevealSetup s;
    s.openFlags = {"chestopen"};
    s.endFrame = 6;
    // The names are the children that the symbol carries on its last frame, each with the item
    // kind it gives and the flag that records the take.
    s.offers = {{"mc", PickupSetup(kPrizeKind, "prizetaken")},
                {"mc1", PickupSetup(kPrize2Kind, "prize2taken")}};
    // The opening animation starts on frame 2, so input is locked from the first frame that plays.
    s.lockFrame = 2;
    s.hint = hint;
    s.opensOnClick = true;
    // The click sets the same flag that openFlags reads, which is why a chest once clicked rests
    // open on its next showing.
    s.ownFlag = "chestopen";
    s.openSound = "buro_t";
    return s;
}

// Opened by a drop rule, without the lock; its prize waits out of sight until then.
RevealSetup trunk() {
    RevealSetup s;
    s.openFlags = {"trunkhit"};
    s.endFrame = 5;
    s.offers = {{"mc", PickupSetup(kTrunkPrizeKind, "trunkprizetaken").quietly().withoutCursor()}};
    // The trunk takes no lock when it plays, and showing it leaves alone a lock held by something
    // else.
    s.unlocksWhenShown = false;
    // Needed here and not for the chest: this symbol has its prize on stage from frame 1, so it
    // would be seen before the trunk opens.
    s.hiddenUntilOpen = {"mc"};
    return s;
}

// The lock and unlock settings are left at their defaults, with which the gate locks on frame 2
// and unlocks at its end and when shown.
GatedSetup gate() {
    GatedSetup s;
    s.endFlags = {"gatehit"};
    s.endFrame = 5;
    s.markers = {{"i1", "marker1"}};
    s.hint = 4;
    // A second flag, separate from gatehit: that one says the gate may open, this one is recorded
    // when the animation has reached its end. Hint 4 depends on the second.
    s.followOnFlag = "gatedone";
    return s;
}

GatedSetup switchClip() {
    GatedSetup s;
    s.endFlags = {"switchthrown"};
    s.endFrame = 4;
    // Empty on purpose, together with the line below: the switch takes no lock while it plays, so
    // at its end it must not release one that belongs to another widget.
    s.lockFrames = {};
    s.endUnlocks = false;
    s.opensOnClick = true;
    s.ownFlag = "switchthrown";
    return s;
}

GatedSetup exitDoor() {
    GatedSetup s;
    s.endFlags = {"exitopen"};
    s.endFrame = 8;
    // With its flag set the exit plays as soon as it is shown, instead of resting on its end frame
    // like the gate. Its end frame leaves the level, so it has to be reached by playing.
    s.whenFlagsHold = WhenFlagsHold::PlayFromStart;
    s.unlocksWhenShown = false;
    s.unlockFrames = {7};
    // Locks a second time on 5 in case something unlocked input after 2. The unlock on 7 comes one
    // frame before the end on 8, so the closing screen is not entered locked.
    s.lockFrames = {2, 5};
    return s;
}

std::shared_ptr<DialPuzzle> dials(int hint) {
    PuzzleSetup s;
    s.parts = {"n1", "n2", "n3"};
    s.solvedFlag = "dialsolved";
    s.gates = {"dialgate"};
    s.endFrame = 4;
    s.rewards = {{"mc", PickupSetup(kDialPrizeKind, "dialprizetaken")}};
    s.successSound = "win_t";
    s.hint = hint;
    // The numbers pair with the parts by position: n1 with 2, n2 with 4, n3 with 1. The part
    // symbol has four frames, so each number is a frame it can show.
    return std::make_shared<DialPuzzle>(std::move(s), std::vector<int>{2, 4, 1});
}

// Two cells whose state is their alpha; solved, the grid jumps to its frame 2.
std::shared_ptr<DialPuzzle> toggles() {
    PuzzleSetup s;
    s.parts = {"n1", "n2"};
    s.solvedFlag = "togglesolved";
    // Matches the two frames of Toggles_w. Both cells span both frames, so they stay on stage
    // after the jump.
    s.endFrame = 2;
    s.opening = Opening::JumpToEnd;
    return std::make_shared<DialPuzzle>(std::move(s), std::vector<int>{1, 0}, DialState::Alpha);
}

// The returned function reads the flag each time it is called, so the display is only as fresh as
// its last call. Without a level state it hides.
StateDisplay::Show showWhileGateHit() {
    return [](StateDisplay& d) {
        const LevelState* s = d.state();
        d.setVisible(s && s->flag("gatehit"));
    };
}

// The two numbers after a child's symbol are its first and last frame. Both prizes are on frame 6
// alone, so they do not exist until the chest is fully open. The class name is a parameter because
// each twin is registered under its own.
SymbolBuilder chestSymbol(const std::string& cls) {
    return SymbolBuilder(cls, 6)
        .label("end", 6)
        .rect("body", 100, 80)
        .child("mc", "Item_w", 6, 6, 10, 10)
        .child("mc1", "Item_w", 6, 6, 60, 10);
}

// The three parts are on stage in all four frames, while the prize appears only on the last, which
// is the puzzle's end frame.
SymbolBuilder dialSymbol(const std::string& cls) {
    return SymbolBuilder(cls, 4)
        .label("end", 4)
        .rect("body", 160, 100)
        .child("n1", "DialPart_w", 1, 4, 0, 0)
        .child("n2", "DialPart_w", 1, 4, 50, 0)
        .child("n3", "DialPart_w", 1, 4, 100, 0)
        .child("mc", "Item_w", 4, 4, 0, 60);
}

// One frame per notch, with the handle on stage in all of them. The tests count on its start at y
// 40. Its travel of 220 takes it to 260 and its height of 20 to 280, inside the track's 300, so a
// release at the very bottom is still over the knob.
SymbolBuilder knobSymbol(const std::string& cls) {
    return SymbolBuilder(cls, SliderKnob::kNotches)
        .rect("track", 40, 300)
        .child("mc", "Handle_w", 1, SliderKnob::kNotches, 5, 40);
}

// The child is on frame 1 only, also when the symbol is given more frames.
SymbolBuilder withChild(const std::string& cls, const std::string& child, const char* symbol,
                        int frames = 1) {
    return SymbolBuilder(cls, frames).rect("r", 60, 40).child(child, symbol, 1, 1, 10, 5);
}

// Symbols come first, then the behaviours under the same class names. Symbols with no behaviour,
// such as Item_w or Handle_w, are plain parts that their parent widget drives. The level UI's
// symbols get theirs in widgetWing().
void addSymbols(FixtureLibrary& lib) {
    lib.add(SymbolBuilder("Loose_w").rect("r", 40, 40))
        .add(SymbolBuilder("Item_w").rect("r", 30, 30))
        .add(SymbolBuilder("DialPart_w", 4).stopOn(1).rect("r", 40, 40))
        .add(SymbolBuilder("Handle_w").rect("r", 30, 20))
        .add(chestSymbol("Chest_w"))
        .add(chestSymbol("ChestCopy_w"))
        .add(dialSymbol("Dial_w"))
        .add(dialSymbol("DialCopy_w"))
        .add(SymbolBuilder("Toggles_w", 2)
                 .rect("body", 90, 40)
                 .child("n1", "Cell_w", 1, 2, 0, 0)
                 .child("n2", "Cell_w", 1, 2, 50, 0))
        .add(SymbolBuilder("Cell_w").rect("r", 40, 40))
        .add(SymbolBuilder("Trunk_w", 5).rect("body", 100, 80).child("mc", "Item_w", 1, 5, 10, 10))
        .add(SymbolBuilder("Gate_w", 5).rect("body", 80, 80).rect("i1", 20, 20, 1, 1, 5, 5))
        .add(SymbolBuilder("Switch_w", 5).label("end", 4).rect("r", 60, 60))
        .add(SymbolBuilder("Display_w").rect("r", 40, 40))
        .add(SymbolBuilder("Door_w", 6).rect("r", 60, 100))
        .add(SymbolBuilder("Exit_w", 8).rect("r", 60, 100))
        .add(knobSymbol("KnobMiddle_w"))
        .add(knobSymbol("KnobBottum_w"))
        .add(withChild("LangButton_w", "lan_btn", "Hotspot_t"))
        .add(languageCaptionSymbol("LangCaption_w"))
        .add(withChild("Walk_w", "mcc", "Hotspot_t"))
        .add(withChild("Menu_w", "MainMeneumc", "Hotspot_t"))
        .add(SymbolBuilder("Info_w", 2)
                 .rect("r", 80, 60)
                 .child("infrm_btn", "Hotspot_t", 1, 1, 10, 10)
                 .child("cl_btn", "Hotspot_t", 2, 2, 10, 10))
        .add(languageCaptionSymbol("Rate_w"));
    for (const char* cls : {"Link1_w", "Link2_w", "Link3_w"})
        lib.add(SymbolBuilder(cls).rect("r", 40, 30));
    // Three frames each, so that a clip that was stopped can be told from one left playing.
    for (const char* cls : {"Small1_w", "Small2_w", "Small3_w", "Small4_w"})
        lib.add(withChild(cls, "inner", "Hotspot_t", 3));

    // Each factory call builds its setup and its widget anew, so a screen entered again starts
    // with a fresh widget and only the flags carry over.
    lib.behaviour("Loose_w", [] {
        return std::make_shared<PickupItem>(PickupSetup(kLooseKind, "loosetaken"));
    });
    lib.behaviour("Chest_w", [] { return std::make_shared<RevealTakeWidget>(chest(3)); });
    lib.behaviour("ChestCopy_w", [] { return std::make_shared<RevealTakeWidget>(chest(0)); });
    lib.behaviour("Toggles_w", [] { return toggles(); });
    lib.behaviour("Trunk_w", [] { return std::make_shared<RevealTakeWidget>(trunk()); });
    lib.behaviour("Dial_w", [] { return dials(5); });
    lib.behaviour("DialCopy_w", [] { return dials(0); });
    lib.behaviour("Gate_w", [] { return std::make_shared<GatedAnimation>(gate()); });
    lib.behaviour("Switch_w", [] { return std::make_shared<GatedAnimation>(switchClip()); });
    lib.behaviour("Display_w", [] { return std::make_shared<StateDisplay>(showWhileGateHit()); });
    // The door plays if keyused holds and rests on frame 6 if dooropen does; it records the second
    // flag itself at its end.
    lib.behaviour("Door_w",
                  [] { return std::make_shared<DoorClip>("keyused", "dooropen", 6, 3, "door_t"); });
    lib.behaviour("Exit_w", [] { return std::make_shared<ExitDoor>(exitDoor()); });
    // The last argument is the one screen where the knob takes input. A knob of the other kind is
    // also placed on zoom6, where it has to stay idle.
    lib.behaviour("KnobMiddle_w", [] {
        return std::make_shared<SliderKnob>(KnobZone::Middle, "slidersolved", "zoom19");
    });
    lib.behaviour("KnobBottum_w", [] {
        return std::make_shared<SliderKnob>(KnobZone::Bottum, "slidersolved", "zoom19");
    });
}

// The level UI's classes, registered as a level registers them.
LevelUiClasses uiClasses() {
    LevelUiClasses c;
    c.languageButton = "LangButton_w";
    c.languageCaption = "LangCaption_w";
    c.walkthroughButton = "Walk_w";
    c.menuPanel = "Menu_w";
    c.infoPanel = "Info_w";
    c.rateButton = "Rate_w";
    // These four lists cover the small clips in turn: input as a whole, the same but stopped,
    // stopped with a hand cursor, and a hand cursor alone.
    c.childlessInput = {"Small1_w"};
    c.stillChildlessInput = {"Small2_w"};
    c.stillHandCursor = {"Small3_w"};
    c.handCursor = {"Small4_w"};
    // Each entry points to a field of LinkPages and holds no address, so a test can set its pages
    // before it starts the level. The last value asks for the hand cursor.
    c.linkButtons = {{"Link1_w", &LinkPages::photoPage, false},
                     {"Link2_w", &LinkPages::blogPage, false},
                     {"Link3_w", &LinkPages::socialPage, true}};
    return c;
}

}  // namespace

TestLevelExtras widgetWing() {
    TestLevelExtras x;
    // Runs as part of the room's script and calls the door's fun(), which decides between shut,
    // opening and open. The lookup may give null, in which case nothing happens.
    const auto refreshDoor = [](LevelBoard& b) {
        if (auto* door = b.childAs<DoorClip>("door")) door->fun();
    };
    // Each entry pairs a screen with its children as instance name, symbol class, x and y. The
    // twins share the name chest on zoom3 and zoom4, so a test uses one path for both. The loose
    // item is likewise on zoom3 and zoom7, under one flag.
    x.screens = {
        {zoom("zoom3", "main").hint(3).hint(4),
         {{"loose", "Loose_w", 20, 60},
          {"chest", "Chest_w", 100, 60},
          {"gate", "Gate_w", 250, 60},
          {"hint3", "Hint_t", 400, 60},
          {"hint4", "Hint_t", 460, 60}}},
        {zoom("zoom4", "main"),
         {{"chest", "ChestCopy_w", 100, 60},
          {"dial", "DialCopy_w", 250, 200},
          {"trunk", "Trunk_w", 450, 60},
          {"hint5", "Hint_t", 600, 300}}},
        {zoom("zoom5", "main").hint(5),
         {{"dial", "Dial_w", 100, 200},
          {"switch", "Switch_w", 300, 60},
          {"toggles", "Toggles_w", 500, 60},
          {"display", "Display_w", 450, 200},
          {"hint5", "Hint_t", 400, 60}}},
        {zoom("zoom19", "main"),
         {{"n1", "KnobMiddle_w", 100, 60}, {"n2", "KnobBottum_w", 200, 60}}},
        {zoom("zoom6", "main"),
         {{"n3", "KnobBottum_w", 20, 60},
          {"langbtn", "LangButton_w", 200, 60},
          {"caption", "LangCaption_w", 200, 120},
          {"walk", "Walk_w", 320, 60},
          {"menu", "Menu_w", 320, 140},
          {"info", "Info_w", 420, 60},
          {"rate", "Rate_w", 420, 160},
          {"l1", "Link1_w", 540, 60},
          {"l2", "Link2_w", 540, 120},
          {"l3", "Link3_w", 540, 180},
          {"s1", "Small1_w", 100, 380},
          {"s2", "Small2_w", 200, 380},
          {"s3", "Small3_w", 300, 380},
          {"s4", "Small4_w", 400, 380}}},
        {room("main2", "Cellar").then(refreshDoor), {{"door", "Door_w", 100, 60}}},
        {zoom("zoom7", "main"), {{"exit", "Exit_w", 100, 60}, {"loose", "Loose_w", 300, 60}}},
    };
    // The captions of a first screen, built before the shell hands the language over.
    x.onStart = {{"startCaption", "LangCaption_w", 500, 40}, {"startRate", "Rate_w", 500, 100}};
    x.addSymbols = [](FixtureLibrary& lib, std::shared_ptr<const LevelServices> services) {
        addSymbols(lib);
        // The UI classes are first gathered in a registry of their own, as a level does it, and
        // then passed on to the library one by one. The names come from that same registry, so
        // each find() has a result to dereference.
        engine::BehaviourRegistry ui;
        addLevelUi(ui, uiClasses(), std::move(services));
        for (const std::string& cls : ui.classNames()) lib.behaviour(cls, *ui.find(cls));
    };
    // Gives the level a state that holds the widget flags, a new one at each call, so flags set in
    // one level do not reach the next except through the save.
    x.makeState = [] { return std::make_unique<WidgetData>(); };
    return x;
}

}  // namespace level_runtime::testing
