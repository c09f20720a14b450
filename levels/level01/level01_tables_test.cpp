// Level 1's tables on its own library: names, screens and instances against the art, the drop
// rules accepted and refused, the examine and clean-up rows, the hint set-ups and their gates, and
// a damaged saved record.
#include "engine/core/trace.h"
#include "levels/level01/level01_fixture.h"

namespace levels::level01::testing {
namespace {

TEST_F(Level01, TheLibraryHoldsEveryScreenInstanceAndScriptTheCodeUses) {
    newGame();
    EXPECT_EQ(package.library->scriptFaults(), std::vector<std::string>{});
    // frameOf gives 0 for a label the library does not have, so a misspelled screen row shows up
    // here by name.
    for (const level_runtime::ScreenRow& row : board().content().screens)
        EXPECT_NE(board().frameOf(row.label), 0) << row.label;
    EXPECT_EQ(board().frameOf("main"), 22);
    EXPECT_EQ(board().frameOf("zoom30"), 52);
    EXPECT_EQ(board().frameOf("iner4"), 56);
    EXPECT_EQ(board().frameOf("cong"), 64);
    for (const level_runtime::DropRule& rule : board().content().dropRules) {
        // The target is looked up on the screen being shown, so each rule's own screen has to come
        // first.
        show(rule.screen);
        const auto* target = board().find(rule.target);
        ASSERT_NE(target, nullptr) << rule.item << " on " << rule.screen << ": " << rule.target;
        // A hit name is a part inside the target and is looked up there, not on the screen; a rule
        // without one is tested against the target alone.
        if (!rule.hit.empty()) {
            EXPECT_NE(dynamic_cast<const engine::Container*>(target)->find(rule.hit), nullptr)
                << rule.item << ": " << rule.hit;
        }
    }
    for (const level_runtime::ScreenRow& row : board().content().screens)
        for (const level_runtime::HintOnScreen& h : row.hints) {
            show(row.label);
            // Two screens have a button called hint10. The tables tell them apart by giving one
            // the number 101, which has to lead back to the same instance name.
            const std::string instance =
                h.number == 101 ? "hint10" : "hint" + std::to_string(h.number);
            EXPECT_TRUE(has(instance)) << row.label << ": " << instance;
        }
}

TEST_F(Level01, ItemNamesKeepTheirSpellingAndShareNamesAcrossKinds) {
    newGame();
    const auto& names = board().content().itemNames;
    // The list is indexed by the kind itself, so 36 entries reach up to kind 35. Stopping here on
    // a shorter list keeps the lookups below inside it.
    ASSERT_EQ(names.size(), 36u);
    struct Case {
        int kind;
        const char* name;
    };
    // The space after "Fire stick" belongs to the name. Several kinds share one name, as 21, 33
    // and 34 are all "Boot", so a name cannot tell which item is held.
    for (const Case c : {Case{26, "Fire stick "},
                         {24, "Hook"},
                         {31, "Hook"},
                         {21, "Boot"},
                         {33, "Boot"},
                         {34, "Boot"},
                         {25, "Skull"},
                         {35, "Skull"},
                         {1, "Wall piece"},
                         {12, "Bone"},
                         {28, "Clue paper"}})
        EXPECT_EQ(names[static_cast<std::size_t>(c.kind)], c.name) << c.kind;
}

// One drop rule: the item, the screen, what must hold first, where it is dropped, the flag it
// sets, and a flag that, already set, makes it refuse.
struct RuleCase {
    int kind;
    const char* screen;
    // Flags that must already be set for the rule to fire; empty when the rule has no such
    // condition.
    std::vector<const char*> before;
    // Instance path on the screen; a dot leads to a part inside a widget, as in lampanim.n1.
    const char* onto;
    const char* sets;
    // Null when no flag makes the rule refuse.
    const char* refusedWhen;
};

// Where the last two names are equal, the rule refuses a repeat of itself. Where they differ, a
// later puzzle flag closes it: the boot and the trowel are refused once puzzlesolved12 is set,
// whatever their own flags say.
const RuleCase kRules[] = {
    {1, "zoom22", {}, "box.hits", "picehit1", "picehit1"},
    {6, "zoom22", {}, "box.hits", "picehit6", "picehit6"},
    {27, "zoom22", {}, "box", "magnifierhit", "puzzlesolved4"},
    {21, "zoom20", {}, "flowerpot", "shoehit1", "puzzlesolved12"},
    {20, "zoom20", {}, "flowerpot", "shoehit2", "puzzlesolved12"},
    {34, "zoom26", {}, "tapanim", "animhit1", "puzzlesolved6"},
    {19, "zoom26", {}, "tapanim.i2", "animhit2", "puzzlesolved6"},
    {13, "zoom24", {}, "lightanimation", "hubhit1", "hubhit1"},
    {16, "zoom24", {}, "lightanimation", "hubhit4", "hubhit4"},
    {17, "zoom24", {}, "lightanimation", "hubhit5", "hubhit5"},
    {30, "zoom17", {}, "ropeanim", "ropehit", "ropehit"},
    {35, "zoom16", {"hookhit", "ropehit"}, "hookanimation", "skulhookhit", "skulhookhit"},
    {18, "zoom13", {}, "treeanim.ball", "ballhit", "ballhit"},
    {31, "zoom13", {}, "treeanim.anim", "hookhit", nullptr},
    {22, "zoom9", {}, "drawer", "keyhit", "keyhit"},
    {32, "iner2", {}, "shoeMc", "seedhit", "seedhit"},
    {24, "iner4", {}, "skluanimhook", "hookhit1", "hookhit1"},
    {26, "zoom25", {"lampingorder"}, "lampanim.n1", "lamplighting1", "lamplighting1"},
};

class DropRules : public Level01, public ::testing::WithParamInterface<RuleCase> {
public:
    // Builds the state before a drop: flags first, then the item, and the screen last, so that it
    // is set up with both in place. The item is given with an empty flag name, as the rules are
    // tested without its pickup flag.
    void prepare(const RuleCase& c, bool refusing) {
        newGame();
        for (const char* f : c.before) set(f);
        if (refusing && c.refusedWhen) set(c.refusedWhen);
        give(c.kind, "");
        show(c.screen);
    }
};

TEST_P(DropRules, FiresOnItsTargetAndUsesTheItemUp) {
    const RuleCase& c = GetParam();
    prepare(c, false);
    drop(c.kind, c.onto);
    EXPECT_TRUE(data().flag(c.sets));
    EXPECT_TRUE(save().boolAt(c.sets)) << "saved in the same release";
    // The fire stick stays for the next lamp; everything else is used up.
    EXPECT_EQ(slotOf(c.kind) != 0, c.kind == 26);
}

TEST_P(DropRules, RefusesOffItsTargetAndWithItsConditionUnmet) {
    const RuleCase& c = GetParam();
    prepare(c, false);
    // Picks something that is on the screen but is not the target: views whose label starts with
    // "iner" have a close button, the others a down button. So iner2 gives closeBtn and zoom22
    // gives downbtn.
    const bool inner = std::string(c.screen).rfind("iner", 0) == 0;
    drop(c.kind, inner ? "closeBtn" : "downbtn");
    EXPECT_FALSE(data().flag(c.sets)) << "dropped beside the target";
    EXPECT_NE(slotOf(c.kind), 0) << "the item snaps back to its slot";
    // A rule with neither kind of condition, such as the hook's on zoom13, has nothing more to
    // refuse.
    if (c.before.empty() && !c.refusedWhen) return;
    if (c.refusedWhen) {
        prepare(c, true);
    } else {
        newGame();
        give(c.kind, "");
        show(c.screen);
    }
    // Taken after the new game and the gift, so that it holds just what the refused drop must
    // leave alone.
    const std::vector<int> before = strip();
    // Where a rule refuses its own repeat, as with picehit1, the flag is set before the drop and
    // cannot show a refusal; the unchanged strip does. With the magnifier, refused by
    // puzzlesolved4, magnifierhit must also stay clear.
    const bool setBefore = data().flag(c.sets);
    if (!c.before.empty() && !c.refusedWhen) {
        ASSERT_FALSE(setBefore);
    }
    drop(c.kind, c.onto);
    EXPECT_EQ(strip(), before) << "nothing is used up";
    if (!setBefore) {
        EXPECT_FALSE(data().flag(c.sets));
    }
}

TEST_F(Level01, TheSkullWithHookWaitsForTheRopeAndTheWallHook) {
    // Sets one of the two flags and leaves out the other, each in turn. The table's row for kind
    // 35 is refused by its own flag with both conditions met, so a condition that was ignored
    // would be noticed only here.
    for (const char* missing : {"hookhit", "ropehit"}) {
        newGame();
        set(std::string(missing) == "hookhit" ? "ropehit" : "hookhit");
        give(35, "");
        show("zoom16");
        drop(35, "hookanimation");
        EXPECT_FALSE(data().skulhookhit) << "without " << missing;
        EXPECT_NE(slotOf(35), 0);
    }
}

// Runs both tests above on each row. The number at the end of a test's name is the row's index
// from 0, so a name ending in /11 is the skull with hook, kind 35.
INSTANTIATE_TEST_SUITE_P(Level01, DropRules, ::testing::ValuesIn(kRules));

TEST_F(Level01, TheFireStickLightsOnlyTheNextLampAndGoesAtTheSixth) {
    newGame();
    give(26, "");
    show("zoom25");
    drop(26, "lampanim.n1");
    EXPECT_FALSE(data().lamplighting1) << "before the painting has been seen";
    set("lampingorder");
    // No lamp is lit yet, so lamp 1 is the only one that may be next.
    drop(26, "lampanim.n3");
    EXPECT_FALSE(data().lamplighting3) << "out of order";
    // Stops at five because the sixth lamp behaves differently: it uses up the stick and sets
    // puzzlesolved9. Each pass also checks that lamp k has not lit lamp k + 1.
    for (int k = 1; k <= 5; ++k) {
        drop(26, "lampanim.n" + std::to_string(k));
        robot.advance(500);
        EXPECT_TRUE(data().flag("lamplighting" + std::to_string(k)));
        EXPECT_FALSE(data().flag("lamplighting" + std::to_string(k + 1)));
        EXPECT_NE(slotOf(26), 0);
    }
    EXPECT_FALSE(data().puzzlesolved(9));
    drop(26, "lampanim.n6");
    EXPECT_TRUE(data().puzzlesolved(9));
    EXPECT_EQ(slotOf(26), 0);
    EXPECT_TRUE(strip().empty()) << "the strip has closed up";
}

TEST_F(Level01, BootAndTrowelGoInEitherOrderAndTheSecondArmsTheDigging) {
    for (const bool bootFirst : {true, false}) {
        newGame();
        give(21, "");
        give(20, "");
        show("zoom20");
        drop(bootFirst ? 21 : 20, "flowerpot");
        // One of the two alone must not start the digging, whichever came first.
        EXPECT_FALSE(data().puzzlesolved(12));
        drop(bootFirst ? 20 : 21, "flowerpot");
        EXPECT_TRUE(data().puzzlesolved(12));
        EXPECT_TRUE(save().boolAt("puzzlesolved12"));
        // The pot is armed by the second drop itself, without leaving the screen and coming back.
        EXPECT_EQ(get("flowerpot").currentFrame(), 2);
    }
}

// ---- Examine and clean-up rows.

TEST_F(Level01, ExaminedItemsOpenTheirViewsAndTheClueSetsItsFlag) {
    struct Case {
        int kind;
        const char* view;
        bool slotStaysShown;
    };
    // Both bones open the same view and their slot stays visible meanwhile; the other items are
    // hidden from the strip while they are looked at.
    for (const Case c : {Case{7, "iner1", true},
                         {12, "iner1", true},
                         {33, "iner2", false},
                         {23, "iner3", false},
                         {25, "iner4", false},
                         {28, "iner5", false},
                         {29, "iner6", false}}) {
        newGame();
        // Gives the close button a screen other than the main one to return to, so that a fixed
        // return to the main screen would fail.
        show("zoom9");
        give(c.kind, "");
        const int k = slotOf(c.kind);
        robot.tap(slotPath(k));
        EXPECT_EQ(screen(), c.view) << c.kind;
        EXPECT_EQ(board().slot(k)->visible(), c.slotStaysShown) << c.kind;
        // Opening the clue paper is enough to set this flag, without which the knock puzzle
        // refuses even the right sequence.
        EXPECT_EQ(data().finalmapseen, c.kind == 28);
        tap("closeBtn");
        EXPECT_EQ(screen(), "zoom9") << "back where it was opened";
        EXPECT_TRUE(board().slot(k)->visible());
    }
}

TEST_F(Level01, AnExaminedItemWhoseProductWasTakenLeavesWhenPlayStartsAgain) {
    struct Case {
        int examined;
        const char* product;
    };
    for (const Case c : {Case{33, "seedwithshoetaken"},
                         {23, "theekuchitaken"},
                         {29, "balltaken"},
                         {25, "skulwithhooktaken"}}) {
        newGame();
        // A bystander in the first slot. It must still be there afterwards, which shows that only
        // the examined item was removed.
        give(9, "");
        give(c.examined, "");
        set(c.product);
        // The product's flag is set while the examined item still lies in the strip; starting play
        // from the saved record is what clears it out.
        resume();
        EXPECT_EQ(slotOf(c.examined), 0) << c.examined;
        EXPECT_EQ(strip(), (std::vector<int>{9}));
    }
}

// ---- Hint set-ups.

TEST_F(Level01, HintsShowByTheirGatesAndHideByTheirPuzzles) {
    struct Case {
        const char* screen;
        const char* instance;
        const char* gate;  // null: always set up
        const char* solved;
    };
    const Case cases[] = {
        {"zoom16", "hint1", nullptr, "skulhookhit"},
        {"zoom24", "hint2", nullptr, "puzzlesolved11"},
        {"zoom12", "hint4", "puzzlesolved7", "puzzlesolved17"},
        {"zoom13", "hint5", nullptr, "ballhit"},
        {"zoom14", "hint13", "puzzlesolved5", "puzzlesolved16"},
        {"zoom15", "hint6", "puzzlesolved10", "puzzlesolved15"},
        {"zoom19", "hint7", "sliderclueseen", "puzzlesolved14"},
        {"zoom20", "hint8", nullptr, "puzzlesolved12"},
        {"zoom26", "hint9", nullptr, "puzzlesolved6"},
        {"zoom22", "hint10", nullptr, "puzzlesolved4"},
        {"zoom28", "hint10", nullptr, "puzzlesolved3"},
        {"zoom30", "hint11", "puzzlesolved2", "puzzlesolved1"},
    };
    for (const Case& c : cases) {
        newGame();
        show(c.screen);
        // On the first visit no gate flag is set, so only the hints without a gate may show.
        EXPECT_EQ(get(c.instance).visible(), c.gate == nullptr) << c.screen;
        if (c.gate) set(c.gate);
        // The screen is left and entered again after each change of flag, so that the hint is set
        // up anew from the flags.
        show("main");
        show(c.screen);
        EXPECT_TRUE(get(c.instance).visible()) << c.screen;
        tap(c.instance);
        EXPECT_EQ(get(c.instance).currentFrame(), 2) << c.screen;
        // Skipping the four letters of "hint" leaves the number, so hint7 must report 7. Both
        // hint10 buttons report 10, although one has its own number in the tables.
        EXPECT_EQ(data().hintnum, std::string(c.instance) == "hint13" ? 13
                                  : std::string(c.instance) == "hint10"
                                      ? 10
                                      : std::atoi(c.instance + 4));
        set(c.solved);
        show("main");
        show(c.screen);
        EXPECT_FALSE(get(c.instance).visible()) << c.screen << " once " << c.solved;
    }
}

// Flag 3 belongs to the click order on zoom28 and flag 4 to the picture box on zoom22. With only 3
// set, one button must go and the other stay, although they share a name.
TEST_F(Level01, TheTwoHintTenButtonsHideEachOnItsOwnPuzzle) {
    newGame();
    set("puzzlesolved3");
    show("zoom22");
    EXPECT_TRUE(get("hint10").visible()) << "the picture box is not solved";
    show("zoom28");
    EXPECT_FALSE(get("hint10").visible());
}

// ---- A damaged or hostile record.

TEST_F(Level01, ADamagedRecordStartsTheLevelCleanly) {
    // Each field is wrong in its own way: a label no screen has, text for a time, a number for a
    // flag, and for the strip a list with an impossible kind and a value that is no list at all.
    engine::Value record = engine::Value::object();
    record.set("saved", "saved");
    record.set("labelname", "zoom99");
    record.set("timeCount", "soon");
    record.set("picetaken1", 7);
    engine::Value bad = engine::Value::list();
    bad.push(true);
    bad.push(true);
    bad.push(99);
    bad.push("i99");
    record.set("inven1", bad);
    record.set("inven2", "not a list");
    shell.slots.set("Game1", record);
    // A second saved game under another key, there to show that loading the damaged one leaves it
    // as it was.
    engine::Value other = engine::Value::object();
    other.set("labelname", "main");
    shell.slots.set("Game29", other);
    std::vector<std::string> traced;
    engine::setTraceSink([&traced](std::string_view line) { traced.emplace_back(line); });
    resume();
    // The sink writes into a local list by reference, so it has to be removed before the test
    // ends.
    engine::setTraceSink({});
    EXPECT_EQ(screen(), "main") << "an unknown label resumes on the Ground Floor";
    // The saved 7 is not taken as true: a value of the wrong type leaves the flag at its default.
    EXPECT_FALSE(data().picetaken1);
    EXPECT_TRUE(strip().empty()) << "no slot holds a kind out of range";
    EXPECT_FALSE(traced.empty()) << "the debug output says what was dropped";
    EXPECT_EQ(shell.slot(29).stringAt("labelname"), "main") << "nothing else is touched";
    // Takes a first item to show that the strip still works; it must be the only one there, with
    // nothing left from the bad lists.
    tap("zoom10");
    take("pice1");
    EXPECT_EQ(strip(), (std::vector<int>{1})) << "the level plays";
}

}  // namespace
}  // namespace levels::level01::testing
