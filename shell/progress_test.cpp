// The progress record in memory and on disk: storeData1 and the same-object rule, the slots by
// name, and a write that fails.
#include <cerrno>

#include "shell/shell_harness.h"

namespace shell::testing {
namespace {

using engine::Value;

class ProgressFile : public ShellHarness {};

// An engine::Value that holds an object is a handle to it, so storeData1 puts the caller's own
// object into both the slot and the record. The rest of the test leans on that identity.
TEST_F(ProgressFile, AStoredLevelSaveIsOneObjectWithTheSlotAndTheRecord) {
    start();
    mc().ssst = 29;
    Value save = Value::object();
    mc().storeData1(save);
    EXPECT_TRUE(mc().progress().game(29).sameAs(save));
    EXPECT_TRUE(mc().progress().sharedobj3.get("Game29").sameAs(save));
    EXPECT_EQ(file().get("Game29"), Value::object());

    // The file still holds the empty object from the first write. This change reaches the slot and
    // the record at once, but the disk only with a later write, here the one made by updateCoins.
    save.set("saved", "saved");  // the level goes on writing into its record
    mc().coins().totalCoins = 7;
    mc().updateCoins();  // any later write carries it
    const Value record = file();
    EXPECT_EQ(record.get("Game29").stringAt("saved"), "saved");
    EXPECT_EQ(record.get("tcoin"), Value(7));

    restart();
    EXPECT_EQ(mc().progress().game(29).stringAt("saved"), "saved");
    // takeCompletionAndSlots assigns the slot from the value in the record, so the two are one
    // object again after a restart.
    EXPECT_TRUE(mc().progress().game(29).sameAs(mc().progress().sharedobj3.get("Game29")));
}

TEST_F(ProgressFile, StoreWithoutASaveNeverTouchesTheLevelKeys) {
    putFile(R"({"tcoin":2,"giftBox":true,"Game3":{"saved":"saved"}})");
    start();
    mc().ssst = 3;
    mc().storeData1();
    // An explicit null equals the default argument: both calls skip the slot branch although ssst
    // names slot 3.
    mc().storeData1(Value());
    const Value record = file();
    EXPECT_EQ(record.get("Game3").stringAt("saved"), "saved");
    // Reading fills absent slots with empty objects in games_ alone, so the record gains no keys
    // for them.
    for (int n = 1; n <= ShellMc::kLevelSlots; ++n) {
        if (n != 3) {
            EXPECT_FALSE(record.has("Game" + std::to_string(n))) << n;
        }
    }
}

TEST_F(ProgressFile, ASaveWithoutAChosenSlotIsNotFiledUnderAnInventedOne) {
    start();
    const int writesBefore = writes();
    Value save = Value::object();
    save.set("saved", "saved");
    mc().storeData1(save);  // ssst is still 0: no grid button was pressed
    EXPECT_EQ(writes(), writesBefore + 1) << "the rest of the record is still written";
    EXPECT_FALSE(file().has("Game0"));
    EXPECT_FALSE(mc().progress().sharedobj3.has("Game0"));
}

TEST_F(ProgressFile, AFailedWriteKeepsTheOldFileAndTheNextWriteCarriesTheChange) {
    start();
    toSeriesScreen();
    faults.failCreate(-ENOSPC);
    tap("btnMute");
    EXPECT_FALSE(mc().effectsoundoff);
    EXPECT_FALSE(file().has("effectsoundoff")) << "the old file stays as it was";
    faults.clearFaults();
    // The failed write left the new value in sharedobj3, and each write sends that whole record,
    // so a plain store is enough to save the switch.
    mc().storeData1();
    EXPECT_EQ(file().get("effectsoundoff"), Value(false));
}

TEST_F(ProgressFile, SlotsAreFoundByTheirNames) {
    start();
    ShellMc& s = mc();
    ASSERT_TRUE(s.progress().gameByName("Game29"));
    EXPECT_TRUE(s.progress().gameByName("Game29")->sameAs(s.progress().game(29)));
    EXPECT_TRUE(s.progress().gameByName("Game108")->sameAs(s.progress().game(108)));
    EXPECT_TRUE(s.progress().gameByName("Game1")->sameAs(s.progress().game(1)));
    // Game109 has valid digits but exceeds 108, and Game029 fails on its leading zero.
    for (const char* name :
         {"Game0", "Game109", "Game029", "Game", "Gamex", "game1", "Game1 ", "Game-1", "Level1"})
        EXPECT_EQ(s.progress().gameByName(name), nullptr) << name;
    EXPECT_THROW(s.progress().game(0), std::out_of_range);
    EXPECT_THROW(s.progress().game(109), std::out_of_range);
}

TEST_F(ProgressFile, CompletedLevelsJoinTheRecordAsOneMap) {
    putFile(R"({"tcoin":0,"giftBox":true,"completed":{"Game4":true}})");
    start();
    // No set on sharedobj3 is needed: sharedobj.data is the very object stored there under
    // `completed`.
    mc().progress().sharedobj.data.set("Game5", true);
    mc().storeData1();
    EXPECT_TRUE(file().get("completed").boolAt("Game5"));
}

}  // namespace
}  // namespace shell::testing
