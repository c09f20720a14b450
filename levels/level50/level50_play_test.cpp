// Level 50 played through its own screens: navigation rows, the held crowbar and match stick,
// the candles, the coin machine and its return control, the mannequin, the tiles and their door,
// the six locks, saves taken along the chain and damaged saves.
#include <map>

#include "engine/core/json.h"
#include "engine/display/text_field.h"
#include "levels/level50/level50_fixture.h"

namespace levels::level50 {
namespace {

using engine::Value;

// Each row starts from a freshly shown screen, so the rows don't depend on one another. The hot
// spots and down buttons play the arrow sound once, while the btn and bzoom aliases change the
// screen silently; the sounds column keeps the two kinds apart.
TEST_F(Level50Test, NavigationRowsAliasesAndHotSpots) {
    struct Case {
        const char* from;
        const char* tapped;
        const char* to;
        int sounds;  // "arrowsnd_54"
    };
    const Case cases[] = {
        {"zoom1", "downbtn", "zoom7", 1},  {"zoom7", "downbtn", "zoom1", 1},
        {"zoom1", "btnmain", "main", 0},   {"main", "btnzoom1", "zoom1", 0},
        {"zoom16", "bzoom1", "zoom1", 0},  {"zoom3", "bzoom2", "zoom2", 0},
        {"zoom2", "btnzoom3", "zoom3", 0}, {"zoom5", "btnzoom6", "zoom6", 0},
        {"main", "zoom28", "zoom28", 1},   {"zoom1", "zoom27", "zoom27", 1},
    };
    newGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.tapped);
        show(c.from);
        // Cleared after show, so that only the sounds of the tap itself are counted.
        sound.played.clear();
        tap(c.tapped);
        EXPECT_EQ(screen(), c.to);
        EXPECT_EQ(sound.count("arrowsnd_54"), c.sounds);
    }
    // A name that only contains "zoom" leads nowhere; one that starts with it but names no
    // screen plays the sound and stays.
    for (const char* name : {"xzoom5", "zoom99"}) {
        show("main");
        // This clip is never placed on the board, so a tap can't reach it and zoomFun is called
        // directly. The event holds a plain pointer to it, so the clip has to outlive the call.
        auto other = std::make_shared<engine::Clip>();
        other->setName(name);
        engine::Event e(engine::events::kClick, other.get());
        sound.played.clear();
        board().zoomFun(e);
        EXPECT_EQ(screen(), "main") << name;
        EXPECT_EQ(sound.count("arrowsnd_54"), std::string(name) == "zoom99" ? 1 : 0) << name;
    }
}

// Box n stands on screen "zoom" n + 2, so box 1 is on "zoom3" and box 5 on "zoom7". The matchbox
// is in the strip as a marker: while the crowbar keeps slot 1 the matchbox can't be first, and it
// moves to the front only when the crowbar is really removed.
TEST_F(Level50Test, TheCrowbarIsHeldByFourBoxesAndGoneAfterTheFifth) {
    newGame();
    give(1, "crowbar");
    give(24, "matchbox");
    for (int box = 1; box <= 5; ++box) {
        SCOPED_TRACE(box);
        show("zoom" + std::to_string(box + 2));
        drop(1, "canim");
        EXPECT_TRUE(state().flag("crowbarhit" + std::to_string(box)));
        EXPECT_TRUE(state().inputLocked());
        if (box < 5) {
            EXPECT_EQ(strip().front(), -1);  // hidden in its slot, still occupied
            robot.advance(1000);             // past the box's frame 24
            EXPECT_EQ(strip().front(), 1);
        } else {
            EXPECT_EQ(strip().front(), 24);  // freed at once, the strip closed up
        }
        // The earlier boxes have had 2000 ms by now and the fifth 1000 ms; in both cases the lid
        // has reached its last frame, 25, and input is back on, which the tap on the piece needs.
        robot.advance(1000);
        EXPECT_FALSE(state().inputLocked());
        EXPECT_EQ(frame("canim"), 25);
        tap("canim.mc");
        robot.advance(800);
        EXPECT_TRUE(state().flag("man" + std::to_string(box)));
    }
    // The crowbar left a gap that the matchbox closed, and the five pieces followed in the order
    // they were collected: man1 is kind 2 and man5 is kind 6.
    EXPECT_EQ(strip(), (std::vector<int>{24, 2, 3, 4, 5, 6}));
    // A box already open refuses the crowbar's drop as any other item.
    show("zoom3");
    EXPECT_EQ(frame("canim"), 25);
}

// Follows the stick, kind 25, through its three states: hidden in its slot while a flame lights
// (-25 in strip()), back in the strip afterwards, and gone for good after the fifth candle.
TEST_F(Level50Test, TheMatchStickLightsTheCandlesInOrderAndComesBackWhenCutShort) {
    newGame();
    // The six piece flags alone do not make the panel ready. The first drop below has to light
    // nothing until puzzlesolved14 is set as well.
    for (int n = 1; n <= 6; ++n) board().setFlag("peicehit" + std::to_string(n));
    show("zoom28");
    give(25, "firetaken");
    drop(25, "panim.c3");  // pieces missing: the holders are not ready
    EXPECT_FALSE(state().firehit1);
    board().setFlag("puzzlesolved14");
    // The flag was set behind the screen's back, so the screen is left and entered again before
    // its holders are expected on frame 2.
    show("main");
    show("zoom28");
    EXPECT_EQ(frame("panim.c5"), 2);
    drop(25, "panim.c5");  // anywhere on the panel: the first candle
    EXPECT_TRUE(state().firehit1);
    EXPECT_EQ(strip(), (std::vector<int>{-25}));
    robot.advance(100);
    // Leaving cuts the flame's animation short. The stick must still return to the strip, and
    // because firehit1 was set at the drop, the candle stands fully lit on frame 15 when the
    // screen is shown again.
    show("main");  // left while the flame lights
    EXPECT_EQ(strip(), (std::vector<int>{25}));
    show("zoom28");
    EXPECT_EQ(frame("panim.c1.can1"), 15);
    // The drop target stays the same for each of the four candles, so the number of candles
    // already lit decides which one is next. The 600 ms let the flame finish and bring the stick
    // back for the next drop.
    for (int n = 2; n <= 5; ++n) {
        SCOPED_TRACE(n);
        drop(25, "panim.i1");
        EXPECT_TRUE(state().flag("firehit" + std::to_string(n)));
        robot.advance(600);
    }
    EXPECT_TRUE(state().puzzlesolved(15));
    EXPECT_TRUE(save().boolAt("puzzlesolved15"));
    EXPECT_EQ(frame("panim"), 2);
    EXPECT_TRUE(strip().empty());  // the stick has gone, the key box opens
    EXPECT_TRUE(state().inputLocked());
    // The key box opens with input locked. Once it is done, puzzlesolved18 is set and the item
    // inside can be tapped; it flies into the strip as kind 23, the key.
    robot.advance(1300);
    EXPECT_FALSE(state().inputLocked());
    EXPECT_TRUE(state().puzzlesolved(18));
    tap("panim.mc.mc");
    robot.advance(800);
    EXPECT_EQ(strip(), (std::vector<int>{23}));
}

// The returned coin is appended behind whatever the strip holds and does not go back to its old
// slot. In the second case the strip is 18, 7; the drop removes the coin and leaves 7; the return
// gives 7, 18. With no coin in the machine the control still leads to "zoom1" but adds nothing.
TEST_F(Level50Test, TheCoinComesBackOnEveryReturnWhateverTheStripHolds) {
    struct Case {
        const char* name;
        std::vector<int> before;  // items taken before the coin (kinds 7, 9, 10)
        bool coinGoesIn;
        std::vector<int> behind;  // taken after the coin, before it goes in
        std::vector<int> since;   // taken while the coin is in the machine
        std::vector<int> strip;   // after the return
    };
    const Case cases[] = {
        {"the coin alone", {}, true, {}, {}, {18}},
        {"an item behind the coin", {}, true, {7}, {}, {7, 18}},
        {"an item before the coin", {9}, true, {}, {}, {9, 18}},
        {"items taken since", {}, true, {}, {9, 10}, {9, 10, 18}},
        {"no coin in the machine", {9}, false, {}, {}, {9}},
    };
    // Maps each kind to the flag its pickup sets. The at() lookups below throw for a kind not
    // listed here, so a new case that uses another kind needs an entry as well.
    const std::map<int, const char*> flags = {{7, "dress"}, {9, "hat"}, {10, "cloth"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new shell drops the record the previous case saved. The fixture's constructor sets
        // ssst only once per test, so it has to be set again here.
        shell = level_runtime::testing::RecordingShell();
        shell.ssst = 50;
        newGame();
        for (int k : c.before) give(k, flags.at(k));
        show("zoom20");
        if (c.coinGoesIn) {
            give(18, "coin");
            for (int k : c.behind) give(k, flags.at(k));
            drop(18, "canim");
            EXPECT_TRUE(state().coinhit);
            robot.advance(2000);
            EXPECT_EQ(frame("canim"), 2);
        }
        for (int k : c.since) give(k, flags.at(k));
        tap("returner");
        robot.advance(400);
        EXPECT_EQ(screen(), "zoom1");
        EXPECT_FALSE(state().coinhit);
        // The saved record is checked as well as the live state: if coinhit stayed set there, a
        // continued game would have the coin in the machine and in the strip at once.
        EXPECT_FALSE(save().boolAt("coinhit"));
        EXPECT_EQ(strip(), c.strip);
        // The machine is empty again and takes the coin once more.
        show("zoom20");
        EXPECT_EQ(frame("canim"), 1);
        if (c.coinGoesIn) {
            drop(18, "canim");
            EXPECT_TRUE(state().coinhit);
        }
    }
}

// Opening the clue box sets puzzlesolved9, and from then on the control neither moves off frame 1
// nor changes the screen, even after the 400 ms that are enough for a return in the test above.
TEST_F(Level50Test, TheReturnControlAnswersNoMoreOnceTheClueBoxIsOpen) {
    newGame();
    show("zoom20");
    tap("cluebox");
    EXPECT_TRUE(state().puzzlesolved(9));
    EXPECT_FALSE(state().inputLocked());  // the clue box opens with input on
    tap("returner");
    robot.advance(400);
    EXPECT_EQ(screen(), "zoom20");
    EXPECT_EQ(frame("returner"), 1);
}

// The body's frame is one more than the unbroken run of manhit flags counted from manhit1. With
// manhit1 and manhit3 the run stops after one, so the frame is 2; with all four it is 5. Coat and
// gloves follow their own flags, whatever the run.
TEST_F(Level50Test, TheMannequinFollowsItsFlags) {
    struct Case {
        const char* name;
        std::vector<std::string> flags;
        int frame;
        const char* coat;  // man1's label
        double glove1, glove2;
        const char* gloves;  // man5's label
    };
    const Case cases[] = {
        {"bare", {}, 1, "end", 0, 0, "end"},
        {"two pieces", {"manhit1", "manhit2"}, 3, "end", 0, 0, "end"},
        {"a gap in the count", {"manhit1", "manhit3"}, 2, "end", 0, 0, "end"},
        {"half dressed",
         {"manhit1", "manhit2", "manhit3", "manhit4", "dresshit", "glosehit1"},
         5,
         "end1",
         1,
         0,
         "end"},
        {"gloves on",
         {"manhit1", "manhit2", "manhit3", "manhit4", "puzzlesolved12"},
         5,
         "end",
         1,
         1,
         "end1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGame();
        for (const std::string& f : c.flags) board().setFlag(f);
        show("iner1");
        robot.advance(100);
        EXPECT_EQ(frame("manim"), c.frame);
        EXPECT_EQ(clip("manim.man1").currentLabel(), c.coat);
        EXPECT_EQ(clip("manim.man5").currentLabel(), c.gloves);
        // The two glove clips are looked at only while man5 is on "end". On "end1", which
        // puzzlesolved12 brings, the label alone is checked.
        if (std::string(c.gloves) == "end") {
            EXPECT_EQ(robot.get(path("manim.man5.i1")).alpha(), c.glove1);
            EXPECT_EQ(robot.get(path("manim.man5.i2")).alpha(), c.glove2);
        }
    }
}

// The manhit flags count pieces and do not name them: man5 goes on first and sets manhit1, then
// man2 sets manhit2. The hat dropped too early stays in the strip, as the second drop of the same
// item shows.
TEST_F(Level50Test, PiecesCountInTheOrderPlacedAndClothesWaitForThem) {
    newGame();
    for (auto [kind, flag] : {std::pair{6, "man5"}, {3, "man2"}, {9, "hat"}, {7, "dress"}})
        give(kind, flag);
    show("iner1");
    robot.advance(100);
    drop(9, "manim.man3");  // the hat needs two pieces
    EXPECT_FALSE(state().hathit);
    drop(6, "manim");
    drop(3, "manim");  // one release, one piece: the mannequin moves one frame per piece
    EXPECT_TRUE(state().manhit1);
    EXPECT_TRUE(state().manhit2);
    EXPECT_FALSE(state().manhit3);
    EXPECT_EQ(frame("manim"), 3);
    drop(9, "manim.man3");
    EXPECT_TRUE(state().hathit);
    drop(7, "manim.man1");  // the coat at any time
    EXPECT_TRUE(state().dresshit);
    EXPECT_TRUE(strip().empty());
}

// Tiles start on frame 1 and the target is frame 4, so three clicks solve a tile. Fifteen tiles
// get three and the last gets two, which leaves it on frame 3 and the puzzle one click short.
TEST_F(Level50Test, TheTilesOpenTheDoorAfterItsDelayOnlyWhileTheirScreenShows) {
    for (const bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "left within the delay" : "stayed");
        shell = level_runtime::testing::RecordingShell();
        shell.ssst = 50;
        newGame();
        show("zoom2");
        for (int n = 1; n <= 16; ++n) tapTimes("n" + std::to_string(n), n == 16 ? 2 : 3);
        EXPECT_FALSE(state().puzzlesolved(17));
        tapTimes("n16", 2);  // one past: a tile on its last frame stays there
        EXPECT_TRUE(state().puzzlesolved(17));
        EXPECT_TRUE(save().boolAt("puzzlesolved17"));
        EXPECT_EQ(frame("n16"), 4);
        // The door waits kTileDoorDelayMs, 300 ms. After 250 ms it must still be shut, and 100 ms
        // later it must be moving.
        robot.advance(250);
        EXPECT_EQ(frame("door"), 1);
        if (leave) {
            show("main");
            // These 400 ms run past the rest of the delay while another screen shows. Input must
            // not end up locked for a door that isn't there; on return, the door stands open on
            // frame 10 and the tiles on their target, both taken from the solved flag.
            robot.advance(400);
            EXPECT_FALSE(state().inputLocked());
            show("zoom2");
            EXPECT_EQ(frame("door"), 10);
            EXPECT_EQ(frame("n1"), 4);
        } else {
            robot.advance(100);
            EXPECT_GT(frame("door"), 1);
            EXPECT_TRUE(state().inputLocked());
            robot.advance(400);
        }
        EXPECT_FALSE(state().inputLocked());
        tap("n1");  // solved tiles no longer listen
        EXPECT_EQ(frame("n1"), 4);
        tap("door.mc");
        robot.advance(800);
        EXPECT_EQ(strip(), (std::vector<int>{1}));
    }
}

// Each row gives a lock's screen, the flags that must be set before its code works, the dial
// targets, the flag it sets, the time allowed for opening, the reward's kind, and the items that
// leave the strip when the reward is taken. "zoom24" has no gate, no opening time and no reward,
// so its case ends early.
TEST_F(Level50Test, TheSixLocks) {
    struct Case {
        const char* screen;
        std::vector<std::string> gates;
        std::vector<int> code;
        const char* solved;
        int openMs;
        int reward;                                     // 0: none
        std::vector<std::pair<int, const char*>> held;  // items the reward takes out
    };
    const std::vector<std::string> dressed = {"dresshit",  "hathit",    "clothhit",
                                              "glosehit1", "glosehit2", "crownhit"};
    const Case cases[] = {
        {"zoom24", {}, {1, 2, 3, 4, 5, 6, 7}, "puzzlesolved11", 0, 0, {}},
        {"zoom14",
         dressed,
         {5, 1, 3, 4, 2},
         "puzzlesolved2",
         400,
         13,
         {{2, "man1"}, {1, "crowbar"}}},
        {"zoom21", {"cluepapper"}, {2, 3, 6, 1}, "puzzlesolved5", 400, 20, {{19, "cluepapper"}}},
        {"zoom27", {"puzzlesolved23"}, {4, 1, 3, 5}, "puzzlesolved7", 400, 22, {}},
        {"zoom18", {"puzzlesolved20"}, {2, 8}, "puzzlesolved3", 400, 17, {{16, "dies"}}},
        {"zoom25",
         {"puzzlesolved22", "puzzlesolved10", "puzzlesolved11"},
         {7, 6, 2, 2, 4, 5, 8},
         "puzzlesolved6",
         700,
         21,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        shell = level_runtime::testing::RecordingShell();
        shell.ssst = 50;
        newGame();
        show(c.screen);
        if (!c.gates.empty()) {
            // The right code before the gate opens nothing.
            setDials("lock", c.code);
            EXPECT_FALSE(state().flag(c.solved));
            for (const std::string& g : c.gates) board().setFlag(g);
        }
        // For "zoom14" the strip then holds man1 and the crowbar. The final check expects only the
        // reward, 13, which shows that taking it removed both.
        for (const auto& [kind, flag] : c.held) give(kind, flag);
        // setDials counts its taps from frame 1: a code of 2, 8 means one tap and seven. The
        // screen is therefore left and shown again, so that the dials dialled before the gate
        // start over.
        show("main");
        show(c.screen);
        setDials("lock", c.code);
        EXPECT_TRUE(state().flag(c.solved));
        EXPECT_TRUE(save().boolAt(c.solved));
        robot.advance(c.openMs);
        EXPECT_EQ(clip("lock").currentLabel(), "end");
        EXPECT_FALSE(state().inputLocked());
        if (c.reward == 0) continue;
        tap("lock.mc");
        robot.advance(800);
        EXPECT_EQ(strip(), (std::vector<int>{c.reward}));
        // Shown again, the solved lock stands open and offers nothing more.
        show("main");
        show(c.screen);
        EXPECT_EQ(clip("lock").currentLabel(), "end");
        // The reward was taken, so its clip stays hidden and can't be collected twice.
        EXPECT_FALSE(robot.get(path("lock.mc")).visible());
    }
}

// Each continueGame builds the package anew from the shell's record, so whatever was not saved is
// lost. The flags set by hand stand in for the play that would have set them.
TEST_F(Level50Test, SavesAlongTheChainResumeWithEveryWidgetAsItsFlagsSay) {
    newGame();
    // After the tile door.
    board().setFlag("puzzlesolved17");
    show("zoom2");
    tap("door.mc");
    robot.advance(800);
    continueGame();
    EXPECT_EQ(screen(), "zoom2");
    EXPECT_EQ(frame("door"), 10);
    // The door's item is in the strip already, so the clip in the open door is hidden. The crowbar
    // box further down shows the opposite case: it is open, but its piece was not taken and must
    // still be visible.
    EXPECT_FALSE(robot.get(path("door.mc")).visible());
    EXPECT_EQ(strip(), (std::vector<int>{1}));
    // Between the crowbar boxes: the first open, its piece still inside.
    show("zoom3");
    drop(1, "canim");
    robot.advance(2000);
    continueGame();
    EXPECT_EQ(screen(), "zoom3");
    EXPECT_EQ(frame("canim"), 25);
    EXPECT_TRUE(robot.get(path("canim.mc")).visible());
    EXPECT_EQ(strip(), (std::vector<int>{1}));
    tap("canim.mc");
    robot.advance(800);
    // The mannequin half dressed.
    for (const char* f : {"manhit1", "manhit2", "dresshit", "glosehit1"}) board().setFlag(f);
    // After three candles.
    for (const char* f : {"puzzlesolved14", "firehit1", "firehit2", "firehit3"}) board().setFlag(f);
    // The game resumes on the screen last shown, so "zoom28" has to be shown before the reload for
    // its candles to be checked straight away.
    show("zoom28");
    continueGame();
    EXPECT_EQ(screen(), "zoom28");
    // The flags set by hand take no items out, so the strip still holds the crowbar and the first
    // piece.
    EXPECT_EQ(strip(), (std::vector<int>{1, 2}));
    // puzzlesolved14 puts the five holders on frame 2, and the candle inside each follows its own
    // firehit flag: lit on frame 15 for the first three, unlit on frame 1 for the others.
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(frame("panim.c" + std::to_string(n)), 2);
        EXPECT_EQ(frame("panim.c" + std::to_string(n) + ".can" + std::to_string(n)),
                  n <= 3 ? 15 : 1);
    }
    show("iner1");
    robot.advance(100);
    EXPECT_EQ(frame("manim"), 3);
    EXPECT_EQ(clip("manim.man1").currentLabel(), "end1");
    EXPECT_EQ(robot.get(path("manim.man5.i1")).alpha(), 1);
    EXPECT_EQ(robot.get(path("manim.man5.i2")).alpha(), 0);
}

// The records hold screens that can't be resumed, values of the wrong type, kinds and slot names
// out of range, and two values that are no record at all. None may stop the level from starting,
// lock input, or put a coin in the machine; coinhit as the text "true" counts as not set.
TEST_F(Level50Test, ADamagedOrHostileRecordStartsTheLevelCleanly) {
    // Marks the record as a saved game, so that the entries passed in are what the level has to
    // cope with.
    const auto record = [](std::initializer_list<std::pair<const char*, Value>> entries) {
        Value r = Value::object();
        r.set("saved", "saved");
        for (const auto& [k, v] : entries) r.set(k, v);
        return r;
    };
    const Value cases[] = {
        record({{"labelname", "cong"}}),
        record({{"labelname", "iner4"}, {"firetaken", true}}),
        record({{"labelname", "zoom99"}, {"timeCount", "many"}}),
        record(
            {{"labelname", Value::object()}, {"inven1", Value::list({true, true, 999, "i999"})}}),
        record({{"labelname", "zoom28"},
                {"inven1", Value::list({true, true, -4, "i1"})},
                {"inven2", "yes"},
                {"coinhit", "true"},
                {"puzzlesolved15", 1}}),
        Value::list({1, 2, 3}),
        Value("saved"),
    };
    for (const Value& c : cases) {
        SCOPED_TRACE(engine::toJson(c));
        shell = level_runtime::testing::RecordingShell();
        shell.ssst = 50;
        shell.slots.set("Game50", c);
        load();
        // Both outcomes are allowed: a record may be good enough to offer continuing, or be
        // dropped, in which case a new game is started.
        if (robot.get(path("continuebtn")).visible())
            tap("continuebtn");
        else
            tap("playbtn"), tap("backbtn");
        robot.advance(100);
        const std::string s = screen();
        // A record naming "cong" or "iner4" must land on another screen, since neither label
        // passes this check.
        EXPECT_TRUE(s == "main" || s.rfind("zoom", 0) == 0) << s;
        EXPECT_FALSE(state().inputLocked());
        EXPECT_FALSE(state().coinhit);
        // The level plays on: a pickup lands in the first free slot.
        const int free = board().checkEmpyplace();
        give(9, "hat");
        EXPECT_TRUE(board().placed[static_cast<std::size_t>(free)]);
    }
}

// Two flights overlap here. The lock turns input on when it has opened, between 250 and 350 ms
// after the code, although the hat is still flying. The reward can then be tapped early, and both
// items must reach the strip in the order they set off, and be saved.
TEST_F(Level50Test, ALockOpeningDuringAFlightLosesNoItem) {
    newGame();
    show("zoom27");
    board().setFlag("puzzlesolved23");
    show("main");
    show("zoom27");
    setDials("lock", {4, 1, 3, 5});
    robot.advance(250);
    // An item is on its way into the strip when the lock opens and switches input on.
    board().clickFunction(9, "hat");
    EXPECT_TRUE(state().inputLocked());
    robot.advance(100);
    EXPECT_FALSE(state().inputLocked());
    tap("lock.mc");  // a second flight while the first one still flies
    robot.advance(800);
    EXPECT_EQ(strip(), (std::vector<int>{9, 22}));
    EXPECT_TRUE(save().boolAt("hat"));
    EXPECT_TRUE(save().boolAt("starpeice6"));
}

// The hat comes first to show that the door answers only to kind 23. The key's drop locks input
// until the door's animation has led to "cong", where input is on again.
TEST_F(Level50Test, TheKeyOpensTheExitDoorWhichEndsTheLevel) {
    newGame();
    give(23, "key");
    give(9, "hat");
    show("zoom30");
    drop(9, "kanim");  // not the key: nothing happens
    EXPECT_EQ(frame("kanim"), 1);
    drop(23, "kanim");
    EXPECT_TRUE(state().keyhit);
    EXPECT_TRUE(state().inputLocked());
    robot.advance(3000);
    EXPECT_EQ(screen(), "cong");
    EXPECT_FALSE(state().inputLocked());
    EXPECT_FALSE(state().keyhit);  // the record starts afresh for the next game
    // The release handler went with the level's end: a drag-and-release tests no rule.
    robot.pressAt({400, 240});
    robot.releaseAt({420, 250});
    EXPECT_EQ(screen(), "cong");
}

TEST_F(Level50Test, ThePauseOverlayCarriesTheLevelsControls) {
    struct Case {
        const char* tapped;
        const char* shellCall;  // "" for none
    };
    // The menu row stands last because the check after the loop continues from the record held by
    // that row's shell.
    const Case cases[] = {
        {"pauseMc.language.lan_btn", "main_langfun"},
        {"pauseMc.walkthrough.mcc", "walkthroughFun 50"},
        {"pauseMc.rate", "rFun"},
        {"pauseMc.menu.MainMeneumc", "MainMenu"},
    };
    // The info panel opens over the overlay and closes again; resume hides the overlay.
    newGame();
    tap("pausebut");
    tap("pauseMc.info.infrm_btn");
    EXPECT_EQ(frame("pauseMc.info"), 2);
    tap("pauseMc.info.cl_btn");
    EXPECT_EQ(frame("pauseMc.info"), 1);
    tap("pauseMc.MC");
    EXPECT_EQ(frame("pauseMc"), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapped);
        // With a new shell for each case, the count of 1 below can't include calls made by earlier
        // rows.
        shell = level_runtime::testing::RecordingShell();
        shell.ssst = 50;
        newGame();
        show("zoom8");
        tap("pausebut");
        ASSERT_EQ(frame("pauseMc"), 2);
        tap(c.tapped);
        EXPECT_EQ(shell.count(c.shellCall), 1);
    }
    // The menu left the level on "zoom8": the next visit continues there.
    continueGame();
    EXPECT_EQ(screen(), "zoom8");
}

// Kinds may share a name: 2 and 5 are both "Man", 11 and 12 both "Gloves". The items fill slots i1
// to i5 in the order given, so slot k shows the name in row k - 1.
TEST_F(Level50Test, HoveringASlotNamesItsItemAndScreensNeverDo) {
    newGame();
    const std::pair<int, const char*> items[] = {
        {2, "Man"}, {5, "Man"}, {11, "Gloves"}, {12, "Gloves"}, {13, "Star Piece"}};
    const char* const flags[] = {"man1", "man4", "glouse1", "glouse2", "starpeice1"};
    for (int i = 0; i < 5; ++i) give(items[i].first, flags[i]);
    const auto text = [this] { return board().childAs<engine::TextField>("txtObject")->text(); };
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        robot.moveTo(robot.centerOf("root.gameMc.mcContent.mcContainer.i" + std::to_string(k)));
        EXPECT_EQ(text(), items[k - 1].second);
        // Moving off the slot must clear the text before the next slot is entered, so a name left
        // over from the last slot can't pass for the new one.
        robot.moveTo({300, 300});
        EXPECT_EQ(text(), "");
    }
    for (const char* label : {"zoom1", "main", "zoom28", "iner1"}) {
        show(label);
        EXPECT_EQ(text(), "") << label;
    }
}

}  // namespace
}  // namespace levels::level50
