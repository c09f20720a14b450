/*
 * Supplies the tables that turn the shared level runtime into level 29: where instances stand,
 * where buttons lead, how the board behaves, and which screens, hints and drop rules exist. The
 * tables refer to one another by plain strings, so a screen, instance or flag name must be spelled
 * alike in each. Progress runs through flags: a visit or a drop sets one, and screens, hints and
 * later drops test it. The functions mostly just build data; the door and dog refreshers and the
 * closeBtn1 handler are the parts that act on a live board.
 */
#include "levels/level29/level29_content.h"

#include "level_runtime/gated_animation.h"
#include "levels/level29/level29_board.h"

namespace levels::level29 {

using namespace level_runtime;

// Where each board instance stands. Hotspots `zoomK` stand on the room their view's down
// button returns to; the controls `zoom4`, `zoom9`, `zoom22`, `main2` and `main3` are children
// of the door and ball clips and are not listed here. The alias room buttons show only once
// the room they lead to is open.
const std::vector<Placed>& placement() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Each row is screen, instance name, class. A name is unique only within its screen:
    // "door" stands in three rooms and "A" in many close-ups, which is why a drop rule names both
    // screen and target.
    static const std::vector<Placed> kPlacement = {
        // Room "main1": the first door, the way to nine close-ups and the open rooms.
        {"main1", "door", "Symbol43copy3_338"},
        {"main1", "zoom1", "Hotspot_29"},
        {"main1", "zoom2", "Hotspot_29"},
        {"main1", "zoom15", "Hotspot_29"},
        {"main1", "zoom16", "Hotspot_29"},
        {"main1", "zoom17", "Hotspot_29"},
        {"main1", "zoom21", "Hotspot_29"},
        {"main1", "zoom23", "Hotspot_29"},
        {"main1", "zoom24", "Hotspot_29"},
        {"main1", "zoom25", "Hotspot_29"},
        {"main1", "main2A", "RoomButtonMain2_29"},
        {"main1", "main3A", "RoomButtonMain3_29"},
        // Room "main2": the second door, the food target, key 2 on the floor.
        {"main2", "door", "cszszszszc_565"},
        {"main2", "slap", "Symbol22copy8_568"},
        {"main2", "key2", "Tween10copy4_567"},
        {"main2", "zoom3", "Hotspot_29"},
        {"main2", "zoom5", "Hotspot_29"},
        {"main2", "zoom6", "Hotspot_29"},
        {"main2", "zoom7", "Hotspot_29"},
        {"main2", "zoom8", "Hotspot_29"},
        {"main2", "zoom14", "Hotspot_29"},
        {"main2", "zoom18", "Hotspot_29"},
        {"main2", "zoom26", "Hotspot_29"},
        {"main2", "zoom29", "Hotspot_29"},
        {"main2", "zoom31", "Hotspot_29"},
        {"main2", "main1A", "RoomButton1_29"},
        // Room "main3": the exit, the dog and the two views without a down button.
        {"main3", "door", "Symbol43copy17_608"},
        {"main3", "dog", "Symbol1copy106_602"},
        {"main3", "zoom10", "Hotspot_29"},
        {"main3", "zoom11", "Hotspot_29"},
        {"main3", "zoom12", "Hotspot_29"},
        {"main3", "zoom13", "Hotspot_29"},
        {"main3", "zoom19", "Hotspot_29"},
        {"main3", "zoom20", "Hotspot_29"},
        {"main3", "zoom27", "Hotspot_29"},
        {"main3", "zoom28", "Hotspot_29"},
        {"main3", "zoom30", "Hotspot_29"},
        {"main3", "zoom32", "Hotspot_29"},
        {"main3", "zoom33", "Hotspot_29"},
        {"main3", "main1B", "RoomButton1_29"},
        {"main3", "main2B", "RoomButton2_29"},
        // Close-ups of "main1".
        {"zoom1", "clue1", "Clue1_29"},
        {"zoom2", "lock1", "Symbol15copy3_467"},
        {"zoom2", "hint2", "Hint2_29"},
        {"zoom4", "doorface", "Symbol43copy18_762"},
        {"zoom4", "A", "Symbol43copy12_650"},
        {"zoom15", "book", "Symbol29copy7_486"},
        {"zoom16", "lock4", "Symbol33copy_763"},
        {"zoom16", "hint8", "Hint8_29"},
        {"zoom17", "switch2", "Symbol29copy4_840"},
        {"zoom17", "symbol", "Symbol2copy37_818"},
        {"zoom21", "A", "Symbol15copy8_802"},
        {"zoom21", "hint11", "Hint11_29"},
        {"zoom22", "clue6", "Clue6_29"},
        {"zoom23", "lock6", "Symbol42copy5_811"},
        {"zoom23", "hint12", "Hint12_29"},
        {"zoom24", "lock4b", "Symbol33copy7_488"},
        {"zoom24", "ball2", "Symbol15copy5_496"},
        {"zoom25", "lock6b", "Symbol42copy2_502"},
        // Close-ups of "main2".
        {"zoom3", "toy3", "Symbol8copy20_745"},
        {"zoom5", "switch1", "Symbol4copy20_838"},
        {"zoom5", "statue3", "Symbol14copy15_817"},
        {"zoom6", "A", "asffcopy2_653"},
        {"zoom7", "foodscene", "Symbol22copy16_659"},
        {"zoom7", "hint3", "Hint3_29"},
        {"zoom8", "lock2", "Symbol47copy9_687"},
        {"zoom8", "hint4", "Hint4_29"},
        {"zoom9", "doorface", "cszszszszccopy3_345"},
        {"zoom9", "A", "cszszszszccopy_698"},
        {"zoom14", "A", "Symbol26copy_460"},
        {"zoom14", "hint6", "Hint6_29"},
        {"zoom18", "A", "Symbol37copy6_770"},
        {"zoom18", "hint9", "Hint9_29"},
        {"zoom26", "toyslots2", "Symbol37copy2_339"},
        {"zoom29", "lock2b", "Symbol47copy5_395"},
        {"zoom31", "food2", "asff_404"},
        {"zoom31", "foodscene2", "Symbol22copy2_444"},
        {"zoom31", "box", "Symbol4copy21_458"},
        // Close-ups of "main3".
        {"zoom10", "lock5b", "Symbol6copy22_740"},
        {"zoom11", "clue3", "Clue3_29"},
        {"zoom12", "lock3", "Symbol27copy5_748"},
        {"zoom12", "hint5", "Hint5_29"},
        {"zoom13", "lock3b", "Symbol27copy4_596"},
        {"zoom13", "circle2", "Symbol20copy10_632"},
        {"zoom19", "A", "Symbol20copy7_788"},
        {"zoom19", "hint1", "Hint1_29"},
        {"zoom20", "lock5", "Symbol6copy43_796"},
        {"zoom20", "hint10", "Hint10_29"},
        {"zoom27", "A", "Symbol31copy_390"},
        {"zoom28", "A", "Squrriel_Leaver_Puzzle_603"},
        {"zoom28", "hint13", "Hint13_29"},
        {"zoom30", "lock5c", "Symbol6copy2_387"},
        {"zoom32", "A", "Symbol6copy5_413"},
        {"zoom32", "main3A", "RoomButton3_29"},
        {"zoom33", "A", "Symbol43copy13_826"},
        {"zoom33", "main3A", "RoomButton3_29"},
        // Inner views: the box and the book carry codes, the mug holds key 5.
        {"iner1", "clue2", "Clue2_29"},
        {"iner2", "clue4", "Clue4_29"},
        {"iner3", "key5", "Symbol30copy20_842"},
    };
    return kPlacement;
}

namespace {

// "main4" .. "main6" and "main" are no screens of this level: those rows play their sound and
// the jump finds no label.
std::vector<NavRow> navigation() {
    // Shorthand for the common row: several button names, one destination, sound before the jump.
    // The aliases let one room be reached from several places, so main2A in "main1" and main2B in
    // "main3" both lead to "main2".
    const auto to = [](std::vector<std::string> names, std::string label) {
        return NavRow(std::move(names), NavRow::Action::ToLabel, std::move(label),
                      NavSound::BeforeJump);
    };
    return {
        {{"downbtn"}, NavRow::Action::ToBackFrame, "", NavSound::AfterJump},
        {{"closeBtn"}, NavRow::Action::CloseStep, "", NavSound::None},
        {{"closeBtn1"},
         NavRow::Action::Custom,
         "",
         NavSound::BeforeJump,
         [](LevelBoard& b) {
             // The cast is unchecked, so these settings must be given to a GameMc_29 and to no
             // other board class. prevsFrame exists just in that class, which is why this row
             // needs a custom action.
             auto& board = static_cast<GameMc_29&>(b);
             // An empty name means there is nowhere to return to, and the board stays on its
             // screen.
             if (!board.prevsFrame.empty()) board.gotoAndStop(board.prevsFrame);
         }},
        to({"main"}, "main"),
        to({"main1", "main1A", "main1B"}, "main1"),
        to({"main2", "main2A", "main2B"}, "main2"),
        to({"main3", "main3A", "main3B"}, "main3"),
        to({"main4", "main4A", "main4B", "main4C"}, "main4"),
        to({"main5", "bmain5", "main5A", "main5C"}, "main5"),
        to({"main6"}, "main6"),
    };
}

// The instance "door" has a different class from room to room, so each type is tried in turn. A
// null result skips that call, which also makes the function harmless on a screen with no door.
void refreshDoor(LevelBoard& board) {
    if (auto* door = board.childAs<DoorClip>("door")) door->fun();
    if (auto* exit = board.childAs<ExitDoor>("door")) exit->fun();
}

// Room "main3" holds both clips. The dog is refreshed first, so the exit's refresh sees whatever
// state the dog's has just left.
void refreshDogAndExit(LevelBoard& board) {
    if (auto* dog = board.childAs<StateDisplay>("dog")) dog->fun();
    refreshDoor(board);
}

}  // namespace

// Starts from the runtime's defaults and overrides what differs here; a field not named below
// keeps its default.
BoardSettings boardSettings() {
    BoardSettings s;
    s.navigationSound = "button";
    s.flyingClipClass = "tweenMc_29";
    s.navigation = navigation();
    s.hotspotMatch = HotspotMatch::Contains;
    s.hotspotSound = NavSound::AfterJump;
    s.continueDelayMs = 200;
    s.backDelayMs = 500;
    s.startButtonsHandCursor = false;
    s.popupFollowsLanguage = false;
    // Goes together with GameMc_29::mouseOver, which can still be called after removel and
    // therefore checks that text_mc exists.
    s.removelKeepsHover = true;
    s.firstFloorName = "";
    // A reference, so the assignments below write into s itself; a copy would lose them on return.
    WidgetHabits& w = s.widgets;
    w.itemSound = "itemcollect_29";
    w.partClickSound = "click";
    w.endLabel = "end";
    w.openingDelayMs = 300;
    w.puzzleLocksOnFrame2 = false;
    w.pickupRestsWhenShown = true;
    w.pickupHandler = "takeFun1";
    w.childHandler = "takeFun1";
    return s;
}

LevelContent levelContent() {
    LevelContent c;
    const auto is = [](const char* flag) { return flagIs(flag, true); };
    // The second argument is the screen to go back to, usually a room, but "zoom22" returns to the
    // close-up "zoom21". Clue views set a flag on which a hint elsewhere depends: seeing "zoom1"
    // sets Bhit1, the condition for hint 2 at "zoom2"; "zoom11" and Bhit2 do the same for hint 5,
    // "zoom22" and Bhit3 for hint 12. The plain screens "zoom32" and "zoom33" name no return
    // screen and are left through their main3A button.
    c.screens = {
        room("main1", "").then(refreshDoor),
        room("main2", "").then(refreshDoor),
        room("main3", "").then(refreshDogAndExit),
        zoom("zoom1", "main1").sets("Bhit1"),
        zoom("zoom2", "main1").hint(2, is("Bhit1")),
        zoom("zoom3", "main2").sets("Chit2"),
        zoom("zoom4", "main1"),
        zoom("zoom5", "main2"),
        zoom("zoom6", "main2"),
        zoom("zoom7", "main2").hint(3),
        zoom("zoom8", "main2").hint(4, is("Ahit5")),
        zoom("zoom9", "main2"),
        zoom("zoom10", "main3"),
        zoom("zoom11", "main3").sets("Bhit2"),
        zoom("zoom12", "main3").hint(5, is("Bhit2")),
        zoom("zoom13", "main3"),
        zoom("zoom14", "main2").hint(6),
        zoom("zoom15", "main1"),
        zoom("zoom16", "main1").hint(8, is("Ahit6")),
        zoom("zoom17", "main1"),
        zoom("zoom18", "main2").hint(9),
        zoom("zoom19", "main3").hint(1),
        zoom("zoom20", "main3").hint(10, is("i11_Hit")),
        zoom("zoom21", "main1").hint(11),
        zoom("zoom22", "zoom21").sets("Bhit3"),
        zoom("zoom23", "main1").hint(12, is("Bhit3")),
        zoom("zoom24", "main1"),
        zoom("zoom25", "main1"),
        zoom("zoom26", "main2"),
        zoom("zoom27", "main3"),
        zoom("zoom28", "main3").hint(13),
        zoom("zoom29", "main2"),
        zoom("zoom30", "main3"),
        zoom("zoom31", "main2"),
        plain("zoom32"),
        plain("zoom33"),
        inner("iner1"),
        // Frame 62, whose script sets Chit6, is the book's view.
        inner("iner2").sets("Chit6"),
        inner("iner3"),
    };
    // Each pair links an inventory item to the inner view it opens. Those views hold clue2, clue4
    // and key5 in placement(), and opening "iner2" also sets Chit6.
    c.examine = {{"i19", "iner1"}, {"i10", "iner2"}, {"i17", "iner3"}};
    // The item here is the one examined in "iner3", where key5 lies, so the row is tied to the
    // flag for that key having been taken.
    c.cleanup = {{"i17", 17, "key5_taken"}};
    // The gated hints show themselves; the others keep the visibility they have.
    const auto all = [](std::vector<const char*> flags) {
        // Makes one condition per flag and joins them, so {"i6_Hit", "i7_Hit", "i8_Hit"} holds
        // once the third of these flags is set, whatever the order of the drops.
        std::vector<Condition> each;
        for (const char* f : flags) each.push_back(flagIs(f, true));
        return allOf(std::move(each));
    };
    // The rows marked false are the hints that their screen lists without a condition, such as
    // hint 3 at "zoom7"; the rest have one there. A new hint has to agree in both tables. Number 7
    // is unused here, among the screens and in placement().
    c.hints = {
        {1, is("i11_Hit"), false}, {2, is("puzzlesolved1")},
        {3, is("i18_Hit"), false}, {4, is("puzzlesolved2")},
        {5, is("puzzlesolved3")},  {6, is("i9_Hit"), false},
        {8, is("puzzlesolved4")},  {9, all({"i6_Hit", "i7_Hit", "i8_Hit"}), false},
        {10, is("puzzlesolved5")}, {11, is("i12_Hit"), false},
        {12, is("puzzlesolved6")}, {13, all({"i13_Hit", "i14_Hit", "i15_Hit"}), false},
    };
    // Each row: dragged item, screen, the rule's use flag still false, target, use flag, effect;
    // the target must still stand on its first frame.
    const auto rule = [](const char* item, const char* screen, const char* target,
                         const char* flag) {
        // The flag is passed twice, as the condition that it is still false and as the flag the
        // drop uses, so a rule stops matching after its first success. For i2 on "zoom6", the drop
        // needs i2_Hit false and then plays A from frame 2, which also takes A off the first frame
        // that a drop requires.
        return DropRule(item, screen, flagIs(flag, false), target, flag, playFrom(2));
    };
    // Each target must be placed on the named screen in placement(), as "slap" is in "main2". The
    // flags reach beyond their own row: i11_Hit, used at "zoom19", is also the condition for hint
    // 10 at "zoom20". Rows with hitting("A1") name a separate instance for the hit, while A
    // remains the clip that plays.
    c.dropRules = {
        rule("i1", "zoom4", "A", "i1_Hit").hitting("A1"),
        rule("i2", "zoom6", "A", "i2_Hit"),
        rule("i11", "zoom19", "A", "i11_Hit").hitting("A1"),
        rule("i18", "main2", "slap", "i18_Hit"),
        rule("i3", "zoom9", "A", "i3_Hit").hitting("A1"),
        rule("i9", "zoom14", "A", "i9_Hit"),
        rule("i12", "zoom21", "A", "i12_Hit"),
        rule("i16", "zoom27", "A", "i16_Hit"),
        rule("i4", "zoom32", "A", "i4_Hit"),
        rule("i5", "zoom33", "A", "i5_Hit").hitting("A1"),
    };
    // Two puzzles that each take three items in three slots of one target. Their flags are the
    // same triples that the rows for hints 13 and 9 join with all(), so a changed item set must be
    // changed there too.
    const SlotRow slotRows[] = {
        {{"i13", "i14", "i15"},
         "zoom28",
         {"i13_Hit", "i14_Hit", "i15_Hit"},
         "A",
         {"a1", "a2", "a3"},
         300},
        {{"i6", "i7", "i8"},
         "zoom18",
         {"i6_Hit", "i7_Hit", "i8_Hit"},
         "A",
         {"a1", "a2", "a3"},
         300},
    };
    // slotRules expands one row into several drop rules, which are appended after the single-item
    // ones. They are moved because the expanded list isn't needed again.
    for (const SlotRow& row : slotRows)
        for (DropRule& r : slotRules(row)) c.dropRules.push_back(std::move(r));
    return c;
}

}  // namespace levels::level29
