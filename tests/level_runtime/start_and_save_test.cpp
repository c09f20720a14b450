// "start", binding to the shell's record, save and restore.
#include <algorithm>
#include <map>
#include <tuple>

#include "engine/core/json.h"
#include "engine/core/trace.h"
#include "tests/level_runtime/level_fixture.h"

namespace level_runtime::testing {
namespace {

using engine::Value;

// A record as a game saved on "zoom1" after 42 s with the key in slot 1 leaves it.
Value savedRecord(std::string_view label = "zoom1") {
    Value r = Value::object();
    r.set("saved", "saved");
    r.set("labelname", label);
    r.set("timeCount", 42);
    r.set("keytaken", true);
    // The list holds, in order, whether the slot is occupied, whether the item is shown, its kind
    // and its tag. Later tests spoil one position at a time to see how the restore reads it.
    r.set("inven1", Value::list({true, true, 1, "i1"}));
    return r;
}

class StartScreen : public LevelTest {};

// One route through the start screen: what the shell holds beforehand, the presses in order, and
// the screen they must end on.
struct StartCase {
    const char* name;
    bool savedGame;
    std::vector<std::string> taps;
    const char* screenAfter;
    bool freshRecord;  // the shell was handed a new empty record
};

TEST_F(StartScreen, EveryWayThroughStartLeadsWhereItShould) {
    const StartCase cases[] = {
        {"no save, play", false, {"playbtn"}, "inst", true},
        {"save, play", true, {"playbtn"}, "start", false},
        {"save, popup new game", true, {"playbtn", "sharedPopup.btnPlay"}, "inst", true},
        {"save, popup continue", true, {"playbtn", "sharedPopup.btnContinue"}, "zoom1", false},
        {"save, continue button", true, {"continuebtn"}, "zoom1", false},
        {"inst, back button", false, {"playbtn", "backbtn"}, "main", true},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new shell for each case keeps the record and the counted calls of the case before out
        // of this one.
        shell = RecordingShell();
        if (c.savedGame) shell.slots.set("Game7", savedRecord());
        load();
        for (const std::string& t : c.taps) {
            tap(t);
            // Without a save the play press leaves "start" at once, so this check is passed over.
            // With one the screen stays and the popup has to be the reason.
            if (t == "playbtn" && screen() == "start") {
                EXPECT_EQ(robot.get("root.gameMc.sharedPopup").visible(), c.savedGame);
            }
        }
        // Continue may enter play a moment after the press, so time moves on before the screen is
        // read.
        robot.advance(40);
        EXPECT_EQ(screen(), c.screenAfter);
        EXPECT_EQ(shell.count("storeData1"), c.freshRecord ? 1 : 0);
        if (c.freshRecord) {
            // The record is still empty on "inst" and holds its 67 keys once "main" is reached.
            // The std::string makes this a comparison of text; two char pointers would compare as
            // addresses.
            EXPECT_EQ(shell.slot(7).size(), c.screenAfter == std::string("main") ? 67u : 0u);
            EXPECT_FALSE(state().keytaken);
            EXPECT_TRUE(shell.slot(7).sameAs(save()));
        }
        // Only the two continue routes end on "zoom1", so the values from savedRecord must have
        // reached the state here.
        if (std::string(c.screenAfter) == "zoom1") {
            EXPECT_TRUE(state().keytaken);
            EXPECT_EQ(state().timeCount, 42);
        }
    }
}

TEST_F(StartScreen, FirstVisitShowsNoContinueAndPlayHandsTheShellAnEmptyRecord) {
    load();
    // Calls are recorded flat, the name followed by its argument. Loading therefore makes a single
    // call, which concerns the record's slot, and stores nothing.
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"responseFun", "Game7"}));
    EXPECT_FALSE(robot.get("root.gameMc.continuebtn").visible());
    tap("playbtn");
    EXPECT_EQ(screen(), "inst");
    EXPECT_EQ(shell.count("storeData1"), 1);
    // The store comes with the press itself, before any field is written. A shell that reads the
    // record at that moment must cope with an object without keys.
    EXPECT_EQ(shell.slot(7).size(), 0u);
}

TEST_F(StartScreen, GetAccessKeepsWhatTheShellHandedOver) {
    load();
    // These are the values of the access made by load(); the second getAccess below has to replace
    // the language.
    EXPECT_EQ(root->WalkThrough_url_no, kTestLevelNumber);
    EXPECT_EQ(root->languge, "english");
    Value options = Value::object();
    options.set("ycon", true);
    // Called directly on a level that is already loaded, so the checks below show what this one
    // call takes over from its arguments.
    root->getAccess(shell, options, "korean");
    EXPECT_EQ(root->parentContainer, &shell);
    EXPECT_TRUE(root->obj.sameAs(options));
    // The option is copied into a member of its own as well as being kept in obj.
    EXPECT_TRUE(root->ycon);
    EXPECT_EQ(root->languge, "korean");
    EXPECT_TRUE(root->bbj.sameAs(shell.slot(7)));
    EXPECT_EQ(root->gameMc(), &board());
}

TEST_F(StartScreen, TheSavedGamePopupTakesTheLanguageOfTheVisit) {
    shell.slots.set("Game7", savedRecord());
    load();
    // This second access comes after load() and before the popup opens, so the popup has to read
    // the language when it is shown and not when the level is built.
    root->getAccess(shell, Value::object(), "french");
    tap("playbtn");
    for (const char* part : {"lang1", "btnContinue", "btnPlay"})
        EXPECT_EQ(robot.label(std::string("root.gameMc.sharedPopup.") + part), "french") << part;
}

TEST_F(StartScreen, ANewGameLeftBeforeAnythingWasSavedOffersNoContinue) {
    load();
    newGame();
    ASSERT_EQ(screen(), "main");
    robot.advance(900);  // less than a counted second; "main" writes no `saved`
    // Reaching "main" has already filled the record, so Continue must depend on the `saved` mark
    // and not on a record merely being there.
    revisit();
    EXPECT_FALSE(robot.get("root.gameMc.continuebtn").visible());
}

class SaveAndRestore : public LevelTest {};

TEST_F(SaveAndRestore, ASavedGameResumesOnTheSavedScreenWithFlagsTimeAndInventory) {
    load();
    newGame();
    pickUp("key");
    tap("zoom1");
    robot.advance(3000);
    const int played = state().timeCount;
    // At least 3 and not exactly 3, since the steps before the wait may have run the clock too.
    // The checks after the restore use the value read here.
    ASSERT_GE(played, 3);
    revisit();
    EXPECT_TRUE(robot.get("root.gameMc.continuebtn").visible());
    tap("continuebtn");
    robot.advance(40);
    EXPECT_EQ(screen(), "zoom1");
    EXPECT_TRUE(state().keytaken);
    EXPECT_TRUE(state().boxseen);
    EXPECT_EQ(state().timeCount, played);
    // placed is indexed by slot number, so the first slot is 1.
    EXPECT_TRUE(board().placed[1]);
    EXPECT_TRUE(slot(1).visible());
    // A filled slot shows its item by standing on the frame whose number is the item's kind.
    EXPECT_EQ(slot(1).currentFrame(), kKey);
    EXPECT_EQ(slot(1).strName, "i1");
    EXPECT_FALSE(board().placed[2]);
    // The clock text keeps its text until the first counted second shows the saved time + 1.
    const std::string before = text("timeText");
    EXPECT_NE(before, "0:0");
    robot.advance(1000);
    // One more than the saved time shows two things: counting goes on from the restored value, and
    // a single clock does it.
    EXPECT_EQ(state().timeCount, played + 1);
}

TEST_F(SaveAndRestore, AnInnerViewNeverBecomesTheResumeScreen) {
    load();
    newGame();
    tap("main1");
    pickUp("paper");
    // Tapping the item in the strip opens its inner view and hides it in the slot for as long as
    // it is examined.
    robot.tap(slotPath(1));
    ASSERT_EQ(screen(), "iner1");
    ASSERT_FALSE(slot(1).visible());
    // A full second passes on "iner1", so the clock writes a save while the inner view is on
    // screen. That is the save the resume below starts from.
    robot.advance(1000);
    revisit();
    tap("continuebtn");
    robot.advance(40);
    // The last ordinary screen before the examination is the one to come back to.
    EXPECT_EQ(screen(), "main1");
    EXPECT_TRUE(slot(1).visible());  // saved as shown though it was under examination
    EXPECT_EQ(slot(1).strName, "i2");
}

TEST_F(SaveAndRestore, AFlagSetAfterCleanIsInTheShellsRecordAtOnce) {
    load();
    newGame();
    board().setFlag("boxseen");
    // No time is advanced between setting the flag and this check. The shell's record must not
    // have to wait for the next counted second.
    EXPECT_TRUE(shell.slot(7).sameAs(save()));
    EXPECT_TRUE(shell.slot(7).boolAt("boxseen"));
    pickUp("key");
    EXPECT_TRUE(shell.slot(7).boolAt("keytaken"));
    // A pickup writes the slot as well as the flag. If only the flag were saved, a resumed game
    // would have the key marked as taken but missing from the strip.
    EXPECT_EQ(shell.slot(7).get("inven1"), Value::list({true, true, 1, "i1"}));
}

TEST_F(SaveAndRestore, ADamagedRecordResumesInTheFirstRoom) {
    // A label that names a real screen can be refused too: "iner1" exists, but it is an inner
    // view, and "inst" lies before play begins.
    for (const char* label : {"cong", "game", "start", "inst", "nosuchscreen", "iner1", ""}) {
        SCOPED_TRACE(label);
        shell = RecordingShell();
        shell.slots.set("Game7", savedRecord(label));
        load();
        tap("continuebtn");
        robot.advance(40);
        EXPECT_EQ(screen(), "main");
        // The state's label has to be corrected along with the screen, or the two would disagree
        // about where the player is.
        EXPECT_EQ(state().currentlabel, "main");
    }
}

TEST_F(SaveAndRestore, EntriesOfTheWrongShapeReadAsEmptyAndFalse) {
    // Slot 1 stays well formed, which shows that one bad entry spoils only itself and not the
    // whole strip.
    Value r = savedRecord("main1");
    r.set("inven1", Value::list({true, true, 1, "i1"}));
    r.set("inven2", Value::list({true, true, 3}));              // too short
    r.set("inven3", Value::list({"yes", true, 3, "i3"}));       // occupied is not a Boolean
    r.set("inven4", Value::list({true, true, "three", "i3"}));  // kind is not a number
    r.set("inven5", Value::object());                           // not a list
    // Types are not converted: neither the text "true" here nor the number 1 below counts as a set
    // flag, and a time given as text reads as 0.
    r.set("keyhit", "true");                                    // a flag of the wrong type
    r.set("gemtaken", 1);
    r.set("timeCount", "many");
    shell.slots.set("Game7", r);
    load();
    tap("continuebtn");
    robot.advance(40);
    EXPECT_TRUE(board().placed[1]);
    for (int k = 2; k <= 5; ++k) {
        EXPECT_FALSE(board().placed[static_cast<std::size_t>(k)]) << k;
        EXPECT_FALSE(slot(k).visible()) << k;
    }
    EXPECT_FALSE(state().keyhit);
    EXPECT_FALSE(state().gemtaken);
    EXPECT_EQ(state().timeCount, 0);
    // The next pickup fills the first free slot.
    pickUp("coin");
    // The coin is kind 5, so its tag is i5. It lands in slot 2 because the four rejected entries
    // left their slots free.
    EXPECT_EQ(slot(2).strName, "i5");
}

TEST_F(SaveAndRestore, AKindTheLevelDoesNotHaveIsLeftOutAndATagFollowsItsKind) {
    Value r = savedRecord("main1");
    r.set("inven1", Value::list({true, true, 99, "i99"}));  // the test level has kinds 1 to 5
    r.set("inven2", Value::list({true, true, 2, "i1"}));    // a tag that names another kind
    shell.slots.set("Game7", r);
    std::vector<std::string> traced;
    // The sink in place before is kept, so that it can be put back for the tests that follow.
    const engine::TraceSink before =
        engine::setTraceSink([&traced](std::string_view line) { traced.emplace_back(line); });
    load();
    tap("continuebtn");
    robot.advance(40);
    // The lambda refers to the local `traced`, so it has to be taken out before the test returns.
    // Doing so ahead of the checks means no early exit can leave it installed.
    engine::setTraceSink(before);
    EXPECT_TRUE(board().placed[1]);
    EXPECT_FALSE(board().placed[2]);
    // Kind 99 is dropped and the entry of slot 2 moves up into slot 1. There the kind decides:
    // kind 2 gives frame 2 and tag i2, although the record said i1.
    EXPECT_EQ(slot(1).currentFrame(), 2);
    EXPECT_EQ(slot(1).strName, "i2");
    const auto says = [&traced](std::string_view what) {
        return std::any_of(traced.begin(), traced.end(), [what](const std::string& line) {
            return line.find(what) != std::string::npos;
        });
    };
    // Both repairs leave a trace line that names the record's key, so a damaged save can be
    // recognised from the log.
    EXPECT_TRUE(says("inven1 holds item kind 99"));
    EXPECT_TRUE(says("inven2 names i1 for kind 2"));
}

TEST_F(SaveAndRestore, GetAccessAgainOnARunningLevelStartsNoSecondClock) {
    load();
    newGame();
    robot.advance(2000);
    // Counted while play is running, so the clock's own timer is included. An unchanged count
    // after both accesses means that none was added.
    const std::size_t timers = robot.scheduler().timers().count();
    root->getAccess(shell, Value::object(), "german");
    root->getAccess(shell, Value::object(), "german");
    EXPECT_EQ(robot.scheduler().timers().count(), timers);
    EXPECT_EQ(state().timeCount, 2);
    // The repeated access must leave the level and the shell on the same record, or later saves
    // would not reach the shell.
    EXPECT_TRUE(shell.slot(7).sameAs(save()));
    robot.advance(1000);
    // A second clock would have brought the time to 4 or more here.
    EXPECT_EQ(state().timeCount, 3);
    EXPECT_EQ(root->languge, "german");
}

// What a restore gives: the resume screen, the clock, every declared flag and the strip in order.
struct Restored {
    std::string label;
    int timeCount = 0;
    std::vector<std::pair<std::string, bool>> flags;
    std::vector<std::tuple<bool, bool, int, std::string>> slots;  // placed, visible, kind, tag
    // Compares member by member, so two restores are equal only if the flags and the strip agree
    // in order as well as in content.
    bool operator==(const Restored&) const = default;
};

class SaveDescription : public LevelTest {
protected:
    // The test level's layout with one more field: the clock writes langvar each second.
    static BoardSettings withLangvar() {
        BoardSettings settings = testBoardSettings();
        // A field is described by its key, the moment it is written, a function that reads it from
        // the board and one that puts it back.
        settings.saveFields.push_back({"langvar", SaveMoment::EachSecond,
                                       [](const LevelBoard& b) { return Value(b.state().langvar); },
                                       [](LevelBoard& b, const Value& v) {
                                           // A value of another type is ignored and langvar stays
                                           // as the state has it.
                                           if (v.isNumber())
                                               b.state().langvar = static_cast<int>(v.asInt());
                                       }});
        return settings;
    }
    // Loads the level with this record in the shell's slot and continues the saved game.
    Restored continueFrom(const Value& record, BoardSettings settings) {
        // The level writes into the record it is given. The copy keeps the caller's record
        // unchanged, which matters because `older` is continued from twice.
        shell.slots.set("Game7", copyOf(record));
        load(std::move(settings));
        tap("continuebtn");
        robot.advance(40);
        Restored r{state().currentlabel, state().timeCount, {}, {}};
        // The flags are asked for by the names the state declares, so a flag added to the level is
        // compared without a change here.
        for (const std::string& name : state().flagNames())
            r.flags.emplace_back(name, state().flag(name));
        for (int k = 1; k <= kInventorySlots; ++k)
            r.slots.emplace_back(board().placed[static_cast<std::size_t>(k)], slot(k).visible(),
                                 slot(k).currentFrame(), slot(k).strName);
        return r;
    }
    // Going through JSON text gives a value that shares nothing with the original, and it also
    // shows that the record survives being written out as text. The argument must be something
    // toJson can write.
    static Value copyOf(const Value& v) { return *engine::parseJson(engine::toJson(v)).value; }
};

TEST_F(SaveDescription, AnAddedFieldIsWrittenAndRestoredAndAnOlderSaveRestoresTheSameState) {
    // A game saved by the layout as it ships: three items in the strip, in the order taken.
    load();
    newGame();
    pickUp("key");
    tap("main1");
    pickUp("coin");
    pickUp("paper");
    robot.advance(1000);
    // Copied because save() is the running level's record, which goes on changing.
    const Value older = copyOf(save());
    // The comparison means something only if this save really lacks the new field.
    ASSERT_FALSE(older.has("langvar"));

    const Restored asShipped = continueFrom(older, testBoardSettings());
    EXPECT_EQ(asShipped.label, "main1");
    // The strip follows the order of taking and not the kinds: key i1, coin i5, paper i2.
    EXPECT_EQ(std::get<3>(asShipped.slots[0]), "i1");
    EXPECT_EQ(std::get<3>(asShipped.slots[1]), "i5");
    EXPECT_EQ(std::get<3>(asShipped.slots[2]), "i2");
    // The older save under the new layout: the same state, the new field at its default.
    EXPECT_EQ(continueFrom(older, withLangvar()), asShipped);
    EXPECT_EQ(state().langvar, 1);

    // The new field is written at its moment, beside every key the older layout wrote.
    state().langvar = 3;
    // The field is written on the clock, so one counted second has to pass before the record can
    // hold it.
    robot.advance(1000);
    const Value newer = copyOf(save());
    EXPECT_EQ(newer.intAt("langvar"), 3);
    // Both key lists are sorted because their order does not matter. Comparing them whole catches
    // a key that went missing as well as one too many.
    std::vector<std::string> keys = older.keys();
    keys.push_back("langvar");
    std::sort(keys.begin(), keys.end());
    std::vector<std::string> newerKeys = newer.keys();
    std::sort(newerKeys.begin(), newerKeys.end());
    EXPECT_EQ(newerKeys, keys);
    // And restored, with everything else as before (the clock one second on).
    Restored expected = asShipped;
    expected.timeCount += 1;
    EXPECT_EQ(continueFrom(newer, withLangvar()), expected);
    EXPECT_EQ(state().langvar, 3);
}

}  // namespace
}  // namespace level_runtime::testing

namespace level_runtime::testing {
namespace {

// A board that counts its arrivals on "game".
class CountingBoard : public LevelBoard {
public:
    using LevelBoard::LevelBoard;
    int games = 0;

protected:
    // Counts first and then lets the base class do its work, so the level plays as it does with an
    // ordinary board.
    void gameFrame() override {
        ++games;
        LevelBoard::gameFrame();
    }
};

class EnteringPlay : public LevelTest {
protected:
    // Continue and the instructions' button both wait 200 ms before they enter "game".
    void loadDelayed() {
        BoardSettings s = testBoardSettings();
        s.continueDelayMs = 200;
        s.backDelayMs = 200;
        // load() builds its board with this function. games() relies on that.
        load(s, testLevelContent(), [](const BoardSettings& bs, const LevelContent& c) {
            return std::make_shared<CountingBoard>(bs, c);
        });
    }
    // The cast is unchecked and valid only after loadDelayed(). After a plain load() the board
    // would be of another type and reading the count would be undefined.
    int games() { return static_cast<CountingBoard&>(board()).games; }
    // A saved game on "main1", where the paper still lies.
    void savedOnMain1() {
        // With no save in the slot, the play press goes straight to the instructions. The 300 ms
        // cover the 200 ms delay of their button, and the full second on "main1" writes the save.
        // The last load builds a new board over the same shell, so its count starts at 0.
        freshSlot();
        loadDelayed();
        tap("playbtn");
        tap("backbtn");
        robot.advance(300);
        tap("main1");
        robot.advance(1000);
        loadDelayed();
    }
};

// A press made while an entry is pending must not add a second one, and choosing a new game must
// cancel the pending Continue.
TEST_F(EnteringPlay, EveryWayIntoPlayEntersGameOnce) {
    struct Case {
        const char* name;
        bool saved;
        std::vector<const char*> presses;  // 50 ms apart, all within the delay
        const char* screenAfter;
        int games;
    };
    const Case cases[] = {
        {"Continue twice", true, {"continuebtn", "continuebtn"}, "main1", 1},
        {"Continue, then the popup's Continue",
         true,
         {"continuebtn", "playbtn", "sharedPopup.btnContinue"},
         "main1",
         1},
        {"the popup's Continue twice",
         true,
         {"playbtn", "sharedPopup.btnContinue", "sharedPopup.btnContinue"},
         "main1",
         1},
        {"Continue, then a new game from the popup",
         true,
         {"continuebtn", "playbtn", "sharedPopup.btnPlay"},
         "inst",
         0},
        {"the instructions' button twice", false, {"playbtn", "backbtn", "backbtn"}, "main", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.saved) {
            savedOnMain1();
        } else {
            freshSlot();
            loadDelayed();
        }
        for (const char* press : c.presses) {
            tap(press);
            robot.advance(50);
        }
        // Long past every delay, so an entry that was wrongly left pending would have fired by now
        // and shown in the count.
        robot.advance(1000);
        EXPECT_EQ(screen(), c.screenAfter);
        EXPECT_EQ(games(), c.games);
        // The case without an entry ends on the instructions, so the clock is not checked there.
        if (c.games == 0) continue;
        const int before = state().timeCount;
        // Two clocks would add 6 in these three seconds.
        robot.advance(3000);
        EXPECT_EQ(state().timeCount, before + 3);  // one clock
    }
}

TEST_F(EnteringPlay, ASecondContinueDoesNotRebuildTheScreenUnderAFlight) {
    savedOnMain1();
    tap("continuebtn");
    robot.advance(150);
    tap("continuebtn");
    robot.advance(100);  // in play on "main1"; the second press would be due in 50 ms
    ASSERT_EQ(screen(), "main1");
    // The place is noted before the first tap, so the second tap lands where the paper lay even
    // though it has left.
    const engine::Point paper = robot.centerOf("root.gameMc.paper");
    robot.tapAt(paper);
    robot.advance(100);
    robot.tapAt(paper);  // the paper flies: it is not on offer again
    robot.advance(1000);
    // The whole strip is searched, since a paper taken twice would turn up in a second slot and
    // not in the first.
    int papers = 0;
    for (int k = 1; k <= kInventorySlots; ++k)
        if (board().placed[static_cast<std::size_t>(k)] && slot(k).strName == "i2") ++papers;
    EXPECT_EQ(papers, 1);
    EXPECT_EQ(games(), 1);
}

}  // namespace
}  // namespace level_runtime::testing

namespace level_runtime::testing {
namespace {

class RestoredSave : public LevelTest {};

// The tag is derived from the kind, as in a record the game writes: held(kGem) gives true, true, 3
// and "i3".
engine::Value held(int kind, bool shown = true) {
    return engine::Value::list({true, shown, kind, "i" + std::to_string(kind)});
}

// A time outside 0 to 100'000'000 becomes 0 and is not moved to the nearest bound: 100'000'000
// stays, 100'000'001 reads as 0.
TEST_F(RestoredSave, TheTimeIsBoundedAndTheStripPackedWithALineForEach) {
    struct Case {
        const char* name;
        engine::Value timeCount;
        std::map<int, engine::Value> inven;  // the other slots hold empty lists
        int timeAfter;
        std::vector<std::string> strip;  // tags of slots 1..n, all placed
        // Parallel to strip and read with the same index, so both lists need the same length.
        std::vector<bool> shown;
        // One line is expected for a refused time and one for each item that moves. With items in
        // slots 1, 3 and 6, the first stays and the others go to 2 and 3, which makes two lines.
        int debugLines;
    };
    const Case cases[] = {
        {"as the game writes it",
         5000,
         {{1, held(kKey)}, {2, held(kGem)}},
         5000,
         {"i1", "i3"},
         {true, true},
         0},
        {"the longest play", 100'000'000, {}, 100'000'000, {}, {}, 0},
        {"a time below 0", -5, {}, 0, {}, {}, 1},
        {"a time past the longest play", std::int64_t{100'000'001}, {}, 0, {}, {}, 1},
        {"a time too large for any whole number", 1e30, {}, 0, {}, {}, 1},
        {"gaps before two entries",
         0,
         {{1, held(kKey)}, {3, held(kGem)}, {6, held(kSeed)}},
         0,
         {"i1", "i3", "i4"},
         {true, true, true},
         2},
        {"a hidden item moved up stays hidden", 0, {{4, held(kGem, false)}}, 0, {"i3"}, {false}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Value record = engine::Value::object();
        record.set("saved", "saved");
        record.set("labelname", "main1");
        record.set("timeCount", c.timeCount);
        for (int k = 1; k <= kInventorySlots; ++k) {
            const auto it = c.inven.find(k);
            // Slots not named by the case get an explicit empty list, so the record has every
            // inventory key and only the gaps are under test.
            record.set(invenKey(k), it == c.inven.end() ? engine::Value::list() : it->second);
        }
        shell.slots.set("Game7", record);
        // Opened inside the loop and before load(), so it collects the lines of this case alone.
        engine::ScopedTraceCapture trace;
        load();
        tap("continuebtn");
        robot.advance(40);
        ASSERT_EQ(screen(), "main1");
        EXPECT_EQ(state().timeCount, c.timeAfter);
        int saveLines = 0;
        // Searching backwards from position 0 can match only at the start of the line, so the text
        // is counted as a prefix and not wherever it occurs.
        for (const std::string& line : trace.lines())
            saveLines += line.rfind("level save:", 0) == 0 ? 1 : 0;
        EXPECT_EQ(saveLines, c.debugLines);
        for (int k = 1; k <= kInventorySlots; ++k) {
            SCOPED_TRACE("slot " + std::to_string(k));
            // Slots count from 1 and the expected strip from 0. The bounds test below has to come
            // before strip and shown are read.
            const auto i = static_cast<std::size_t>(k - 1);
            const bool filled = i < c.strip.size();
            // Stops the test on a mismatch, because the checks below read the slot's item and its
            // saved tag.
            ASSERT_EQ(board().placed[static_cast<std::size_t>(k)], filled);
            // The record holds the strip as it now stands, so a later pickup loses nothing.
            if (!filled) {
                EXPECT_FALSE(slot(k).visible());
                EXPECT_EQ(save().get(invenKey(k)), engine::Value::list());
                continue;
            }
            EXPECT_EQ(slot(k).strName, c.strip[i]);
            EXPECT_EQ(slot(k).visible(), c.shown[i]);
            // Position 3 of the saved entry is the tag.
            EXPECT_EQ(save().get(invenKey(k)).at(3).asString(), c.strip[i]);
        }
    }
}

TEST_F(RestoredSave, APickupAfterPackingGoesBehindTheLastItem) {
    engine::Value record = engine::Value::object();
    record.set("saved", "saved");
    record.set("labelname", "main1");
    for (int k = 1; k <= kInventorySlots; ++k) record.set(invenKey(k), engine::Value::list());
    // The gem is the only item and sits in slot 3, so packing moves it to slot 1 and the paper has
    // to go to slot 2.
    record.set(invenKey(3), held(kGem));
    shell.slots.set("Game7", record);
    load();
    tap("continuebtn");
    robot.advance(40);
    pickUp("paper");
    // The second visit reads back what the pickup saved. A strip packed only on screen and not in
    // the record would show its old gaps here.
    revisit();
    tap("continuebtn");
    robot.advance(40);
    EXPECT_EQ(slot(1).strName, "i3");
    EXPECT_EQ(slot(2).strName, "i2");
    // An entry left behind in slot 3 would come back as a second gem.
    EXPECT_FALSE(board().placed[3]);
}

}  // namespace
}  // namespace level_runtime::testing
