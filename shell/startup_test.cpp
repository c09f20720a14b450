// The start-up sequence: fields at their start values, the outside services it sets up, and
// the start-up table over progress files (what is read, what is written, how often).
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>

#include "engine/core/trace.h"
#include "shell/shell_harness.h"

namespace shell::testing {
namespace {

using engine::ServiceCall;
using engine::Value;

// The tests call start() or restart() themselves, after the files and service switches they need
// are in place, because the start reads both.
class StartUp : public ShellHarness {};

TEST_F(StartUp, FirstStartWithoutAFileWritesOneFreshRecordWithTheGift) {
    start();
    // With no file there is no record to write back, so the single write is the one of the gift.
    EXPECT_EQ(writes(), 1);
    const Value record = file();
    ASSERT_TRUE(record.isObject());
    EXPECT_EQ(record.get("tcoin"), Value(0));
    EXPECT_EQ(record.get("isGiftBoxAvaiable"), Value(true));
    EXPECT_EQ(record.get("giftBox"), Value(true));
    EXPECT_EQ(record.get("data"), Value::object());
    // The count of 4 catches an extra key. Empty level slots, for one, exist in memory but are not
    // written.
    EXPECT_EQ(record.size(), 4u) << engine::toJson(record);
}

TEST_F(StartUp, TheTitleScreenWaitsWithTheFieldsAtTheirStartValues) {
    start();
    robot.advance(2000);
    ShellMc& s = mc();
    EXPECT_EQ(s.currentFrame(), 1);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FALSE(robot.get("shell.LoaderAnim").visible());
    EXPECT_FALSE(robot.get("shell.popupMc").visible());
    EXPECT_EQ(s.urlstr, "");
    EXPECT_EQ(s.grids().Fframe2, 1);
    EXPECT_EQ(s.grids().Fframe3, 1);
    EXPECT_EQ(s.grids().Fframe4, 1);
    EXPECT_EQ(s.currentLevel, "levelselect");
    EXPECT_EQ(s.languge, "english");
    // Twenty languages follow an empty entry at index 0, so they can be counted from 1 and the
    // last index is 20.
    ASSERT_EQ(s.LanguageArray.size(), 21u);
    EXPECT_EQ(s.LanguageArray[0], "");
    EXPECT_EQ(s.LanguageArray[18], "Chinesesimplified");
    EXPECT_EQ(s.LanguageArray[20], "dutch");
    EXPECT_EQ(s.banerads, settings.bannerUnit);
    EXPECT_EQ(s.videoads, settings.interstitialUnit);
    EXPECT_EQ(s.Rewaredvideoads, settings.rewardedVideoUnit);
    EXPECT_EQ(s.coins().totalCoins, 0);
    EXPECT_TRUE(s.effectsoundoff);
    EXPECT_EQ(s.coins().selectedState, 0);
    EXPECT_TRUE(s.coins().isFacebookAvaiable);
    EXPECT_EQ(s.str3, "");
    EXPECT_EQ(s._urlStr, settings.storePage + settings.storeId);
    EXPECT_EQ(s._image_url, settings.cloudHost + "rezezudararez/assets/RezezudArarez.png");
    for (int n = 1; n <= ShellMc::kLevelSlots; ++n) {
        EXPECT_TRUE(s.progress().game(n).isObject() && s.progress().game(n).size() == 0) << n;
        EXPECT_FALSE(s.progress().isWalkthroughEnabled_level_id(n)) << n;
    }
    EXPECT_TRUE(s.progress().sharedobj.data.isObject());
    EXPECT_EQ(lifecycle.idleThreshold, 40);
}

TEST_F(StartUp, TheServicesAreSetUpWithTheirSettings) {
    start();
    // The whole list is compared, so an extra call or a banner shown before initialise would fail
    // too.
    EXPECT_EQ(adverts.log.calls(),
              (std::vector<ServiceCall>{{"initialise", {settings.bannerUnit}},
                                        {"showTopBanner", {settings.bannerUnit}}}));
    EXPECT_EQ(
        rating.log.calls(),
        (std::vector<ServiceCall>{
            {"create", {"", "Rate This App", "If you like this app, Please rate it 5 stars!"}},
            {"setAutomaticPrompting", {"false"}}}));
    EXPECT_EQ(push.log.calls(),
              (std::vector<ServiceCall>{
                  {"setup", {settings.pushApplicationId, settings.pushSenderNumber, "true"}}}));
    EXPECT_EQ(social.log.calls(),
              (std::vector<ServiceCall>{{"initialise", {settings.socialApplicationId, ""}}}));
}

TEST_F(StartUp, UnsupportedServicesAreSkippedAndTheStartGoesOn) {
    adverts.supported = false;
    rating.supported = false;
    push.supported = false;
    social.supported = false;
    start();
    EXPECT_TRUE(adverts.log.calls().empty());
    EXPECT_TRUE(rating.log.calls().empty());
    EXPECT_TRUE(push.log.calls().empty());
    EXPECT_TRUE(social.log.calls().empty());
    EXPECT_EQ(writes(), 1);
    // startUp() sets _image_url in its last step, so this value shows that the start ran to its
    // end with the services skipped.
    EXPECT_EQ(mc()._image_url, settings.sharePictureAddress());
}

TEST_F(StartUp, NoPushRegistrationWithoutNotifications) {
    // Push is still supported here but not available, which is a separate switch from the one in
    // the test above, and setup must be left out just the same.
    push.available = false;
    start();
    EXPECT_EQ(push.log.count("setup"), 0u);
}

TEST_F(StartUp, AdvertEventsPauseAndResumeAndTheRewardPaysTenCoins) {
    start();
    adverts.firePresented();
    // The effect of an advert event is looked at after a tick, so the test does not rely on the
    // popup or the coins changing within the fire call.
    robot.ticks(1);
    EXPECT_TRUE(robot.get("shell.popupMc").visible());
    adverts.fireDismissed();
    robot.ticks(1);
    EXPECT_FALSE(robot.get("shell.popupMc").visible());
    EXPECT_EQ(writes(), 1) << "no level is hosted, so the popup stores nothing";
    adverts.fireRewardDue();
    robot.ticks(1);
    EXPECT_EQ(mc().coins().totalCoins, 10);
    EXPECT_EQ(writes(), 2) << "the reward is written at once";
    EXPECT_EQ(file().get("tcoin"), engine::Value(10));
}

TEST_F(StartUp, SignInEventsAreHeardAndChangeNothing) {
    start();
    social.fireSignedIn();
    social.fireSignInFailed();
    robot.ticks(1);
    EXPECT_EQ(writes(), 1);
    EXPECT_EQ(mc().currentFrame(), 1);
}

// One row of the start-up table: a file before the start, and what the start makes of it.
struct StartCase {
    const char* name;
    const char* before;  // nullptr: no file
    int writes;
    std::int64_t coins;
    bool effects;
    bool facebook;
    bool giftAvailable;
    std::int64_t lastGift;
    bool giftGranted;  // the first-start gift was granted (and written) on this start
};

// A record that reads as an object is written back once, and granting the gift adds a write. So a
// complete record makes 1, a tcoin without giftBox 1 + 1 = 2, and a missing, damaged or list file
// just the gift's 1. A tcoin of "75" reads as 75 and 12.9 as 12; "lots" and [5] give 0. Without
// the tcoin key the plain values beside it are not taken, so the gift is granted again.
const StartCase kStartCases[] = {
    {"no file", nullptr, 1, 0, true, true, true, 0, true},
    {"complete record",
     R"({"tcoin":120,"giftBox":true,"effectsoundoff":false,"isGiftBoxAvaiable":false,
         "isFacebookAvaiable":false,"numLastGiftOpenTime":1700000000,"data":{}})",
     1, 120, false, false, false, 1700000000, false},
    {"no tcoin: written back, nothing taken, gift again",
     R"({"giftBox":true,"effectsoundoff":false,"isFacebookAvaiable":false,"isGiftBoxAvaiable":false})",
     2, 0, true, true, true, 0, true},
    {"tcoin without giftBox", R"({"tcoin":30,"isGiftBoxAvaiable":false})", 2, 30, true, true, true,
     0, true},
    {"damaged", "{\"tcoin\": 12, \"giftBox\": tr", 1, 0, true, true, true, 0, true},
    {"not an object", "[1, 2, 3]", 1, 0, true, true, true, 0, true},
    {"wrong types",
     R"({"tcoin":"75","giftBox":"yes","effectsoundoff":0,"isFacebookAvaiable":"no",
         "isGiftBoxAvaiable":null,"numLastGiftOpenTime":"soon"})",
     2, 75, true, true, true, 0, true},
    {"tcoin a fraction", R"({"tcoin":12.9,"giftBox":true})", 1, 12, true, true, true, 0, false},
    {"tcoin no number at all", R"({"tcoin":"lots","giftBox":true})", 1, 0, true, true, true, 0,
     false},
    {"tcoin a list", R"({"tcoin":[5],"giftBox":true})", 1, 0, true, true, true, 0, false},
};

TEST_F(StartUp, TheStartUpTableOverProgressFiles) {
    for (const StartCase& c : kStartCases) {
        SCOPED_TRACE(c.name);
        // The rows share one folder, so what the row before left is removed first. The write count
        // runs on across rows, which is why the test compares a difference.
        std::filesystem::remove(folder.file(kProgressFileName));
        if (c.before) putFile(c.before);
        const int writesBefore = writes();
        restart();
        EXPECT_EQ(writes() - writesBefore, c.writes);
        const ShellMc& s = mc();
        EXPECT_EQ(s.coins().totalCoins, c.coins);
        EXPECT_EQ(s.effectsoundoff, c.effects);
        EXPECT_EQ(s.coins().isFacebookAvaiable, c.facebook);
        EXPECT_EQ(s.coins().isGiftBoxAvaiable, c.giftAvailable);
        EXPECT_EQ(s.coins().numLastGiftOpenTime, c.lastGift);
        EXPECT_TRUE(s.coins().giftBox);
        const Value record = file();
        EXPECT_EQ(record.get("tcoin"), Value(c.coins));
        EXPECT_EQ(record.get("giftBox"), Value(true));
        // Checked for granted rows alone, since a complete record may hold false here and keeps
        // it.
        if (c.giftGranted) {
            EXPECT_EQ(record.get("isGiftBoxAvaiable"), Value(true));
        }
    }
}

TEST_F(StartUp, ARecordWithoutTcoinKeepsItsCompletionMarksAndSlotsButNoOtherValue) {
    putFile(R"({"giftBox":true,"Game5":{"saved":"saved"},"completed":{"Game5":true},
               "isWalkthroughEnabled_level_id_5":true,"effectsoundoff":false})");
    start();
    ProgressRecord& progress = mc().progress();
    EXPECT_EQ(progress.game(5).stringAt("saved"), "saved");
    // The slot and the record's entry are one object, not equal copies, so a later change to the
    // slot is in the record at the next write.
    EXPECT_TRUE(progress.game(5).sameAs(progress.sharedobj3.get("Game5")));
    EXPECT_TRUE(progress.levelCompleted(5));
    // The record says true for the walkthrough and false for the effects. Both come back at their
    // defaults, since a record without tcoin gives up these plain values but keeps its slot and
    // completion objects.
    EXPECT_FALSE(progress.isWalkthroughEnabled_level_id(5));
    EXPECT_TRUE(mc().effectsoundoff);
    const Value record = file();
    EXPECT_EQ(record.get("Game5").stringAt("saved"), "saved");
    EXPECT_EQ(record.get("tcoin"), Value(0));

    // Finishing another level keeps the mark the record had.
    mc().shared_object(7);
    // The file is read again after level 7 is marked: the mark of level 5 came from the old record
    // and must still stand beside the new one.
    const Value completed = file().get("completed");
    EXPECT_TRUE(completed.boolAt("Game5"));
    EXPECT_TRUE(completed.boolAt("Game7"));
}

TEST_F(StartUp, ACompleteRecordGivesItsObjectsToTheShellAsTheyAre) {
    putFile(R"({"tcoin":1,"giftBox":true,"completed":{"Game3":true},
               "Game29":{"saved":"saved","labelname":"main2"},
               "isWalkthroughEnabled_level_id_7":true,"isWalkthroughEnabled_level_id_8":false})");
    start();
    ShellMc& s = mc();
    EXPECT_TRUE(s.progress().game(29).sameAs(s.progress().sharedobj3.get("Game29")));
    EXPECT_EQ(s.progress().game(29).stringAt("labelname"), "main2");
    EXPECT_TRUE(s.progress().sharedobj.data.sameAs(s.progress().sharedobj3.get("completed")));
    EXPECT_TRUE(s.progress().levelCompleted(3));
    EXPECT_TRUE(s.progress().isWalkthroughEnabled_level_id(7));
    EXPECT_FALSE(s.progress().isWalkthroughEnabled_level_id(8));
    EXPECT_FALSE(s.progress().sharedobj3.has("Game30"))
        << "an empty slot is not put into the record";
}

// A file that cannot be read may be whole: it is left where it is, never written over, and the
// game plays from a fresh record in memory. The start never waits on it (a FIFO).
TEST_F(StartUp, AProgressFileThatCannotBeReadIsLeftAloneAndNothingIsWritten) {
    namespace fs = std::filesystem;
    const struct {
        const char* what;
        std::function<void(ShellHarness&)> make;
        const char* reason;
    } cases[] = {
        {"a FIFO",
         [](ShellHarness& h) {
             // Opening a FIFO to read normally waits for a writer, and there is none here, so a
             // start that simply opened it would hang.
             ASSERT_EQ(::mkfifo(h.folder.file(kProgressFileName).c_str(), 0600), 0);
         },
         "not a plain file"},
        {"a folder",
         [](ShellHarness& h) { fs::create_directory(h.folder.file(kProgressFileName)); },
         "Is a directory"},
        {"no permission",
         [](ShellHarness& h) {
             h.putFile(R"({"tcoin":300,"giftBox":true})");
             // The harness makes the read fail, so the case does not rest on permission bits,
             // which would not stop a test run as root.
             h.faults.failRead(EACCES);
         },
         "Permission denied"},
        {"an i/o error",
         [](ShellHarness& h) {
             h.putFile(R"({"tcoin":300,"giftBox":true})");
             h.faults.failRead(EIO);
         },
         "Input/output error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The last case may have left a FIFO, a folder or a file, and remove_all takes any of
        // them. Old faults are cleared before make sets new ones.
        fs::remove_all(folder.file(kProgressFileName));
        faults.clearFaults();
        files.completedWrites = 0;
        c.make(*this);
        // symlink_status looks at the entry without opening it, so it does not wait on the FIFO.
        // The kind is compared later to show that the entry was not replaced.
        const auto kind = fs::symlink_status(folder.file(kProgressFileName)).type();
        engine::ScopedTraceCapture trace;
        restart();
        EXPECT_EQ(mc().coins().totalCoins, 0) << "the fresh record's defaults";
        EXPECT_TRUE(mc().coins().giftBox) << "the first-start gift, in memory";
        // A store asked for after the start must write nothing either, so the unreadable file is
        // spared beyond the start-up sequence itself.
        mc().progress().storeData1();
        EXPECT_EQ(writes(), 0);
        EXPECT_EQ(folder.count(), 1) << "nothing moved aside, no temporary file";
        EXPECT_EQ(fs::symlink_status(folder.file(kProgressFileName)).type(), kind);
        // rfind with position 0 matches just at the start of the line, so this counts the lines
        // with that prefix.
        const auto said = std::count_if(
            trace.lines().begin(), trace.lines().end(),
            [](const std::string& line) { return line.rfind("progress file: ", 0) == 0; });
        EXPECT_EQ(said, 1) << "one line says why";
        EXPECT_TRUE(trace.contains(c.reason));
    }
}

TEST_F(StartUp, ADamagedFileIsMovedAsideBeforeTheFreshOneIsWritten) {
    const std::string damaged = "{\"tcoin\": 500, \"Game2\": {\"saved\": ";
    putFile(damaged);
    start();
    EXPECT_EQ(folder.count(), 2);
    // The damaged bytes are kept under another name, exactly as they were, and the usual name gets
    // the fresh record, which makes two files in the folder.
    const std::string aside = progressFile->movedAsideTo();
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(folder.get(std::filesystem::path(aside).filename().string()), damaged);
    EXPECT_EQ(file().get("tcoin"), Value(0));
    EXPECT_EQ(mc().coins().totalCoins, 0);
    EXPECT_TRUE(file().boolAt("giftBox"));
}

TEST_F(StartUp, WrongTypedSlotsAndCompletedReadAsMissing) {
    putFile(R"({"tcoin":3,"giftBox":true,"completed":[1,2],"Game4":null,"Game6":7,
               "Game8":"saved","Game9":[],"isWalkthroughEnabled_level_id_2":"yes"})");
    start();
    ShellMc& s = mc();
    // Four wrong kinds: null, a number, a string and a list. Each slot becomes an empty object,
    // and the good tcoin of 3 beside them is still read.
    for (int n : {4, 6, 8, 9}) {
        EXPECT_TRUE(s.progress().game(n).isObject()) << n;
        EXPECT_EQ(s.progress().game(n).size(), 0u) << n;
    }
    EXPECT_TRUE(s.progress().sharedobj.data.isObject());
    EXPECT_FALSE(s.progress().sharedobj.data.sameAs(s.progress().sharedobj3.get("completed")));
    EXPECT_FALSE(s.progress().isWalkthroughEnabled_level_id(2));
    EXPECT_EQ(s.coins().totalCoins, 3);
}

TEST_F(StartUp, UnknownKeysSurviveEveryWrite) {
    putFile(R"({"tcoin":5,"giftBox":true,"futureKey":{"a":[1,2,{"b":null}]},"note":"kept"})");
    start();
    toSeriesScreen();
    // The tap turns the effects off, so the record written afterwards carries a changed known key
    // next to the unknown ones.
    tap("btnMute");
    mc().storeData1();
    const Value record = file();
    EXPECT_EQ(record.get("note"), Value("kept"));
    EXPECT_EQ(engine::toJson(record.get("futureKey")), R"({"a":[1,2,{"b":null}]})");
    EXPECT_EQ(record.get("effectsoundoff"), Value(false));
}

TEST_F(StartUp, ASecondStartAfterAFirstKeepsTheEffectsOnAndGrantsNoSecondGift) {
    start();
    restart();
    EXPECT_TRUE(mc().effectsoundoff);
    // The first start writes the gift and the second writes the record back: 1 + 1 = 2. A second
    // gift would make it 3.
    EXPECT_EQ(writes(), 2) << "one write for each start: the second only in retriveDatas1";
}

}  // namespace
}  // namespace shell::testing
