/*
 * Checks the settings reader against the shipped file and against copies of it with one thing
 * broken. The copies are made by parsing the shipped text, changing the parsed value and writing
 * it back as JSON, so each goes through the same parseSettings as a real file. This relies on the
 * shipped file being valid, which the first test establishes. Cases about the file itself, such as
 * its size or kind, go through loadSettingsFile with a temporary folder.
 */
#include "shell/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/json.h"
#include "engine/storage/test_folder.h"

namespace shell {
using namespace engine;
namespace {

std::string shippedSettingsText() {
    std::ifstream in(QE_SETTINGS_FILE);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(Settings, TheShippedFileIsValidAndComplete) {
    const SettingsResult result = loadSettingsFile(QE_SETTINGS_FILE);
    ASSERT_TRUE(result.settings) << result.error;
    const Settings& s = *result.settings;
    EXPECT_EQ(s.deviceServices, DeviceServicesChoice::StandIn);
    // The file lists 89 pages and the reader puts an empty one in front, so index 7 below is level
    // 7. ASSERT stops the test here if the size is wrong, before the list is indexed.
    ASSERT_EQ(s.walkthroughPages.size(), 90u);
    EXPECT_EQ(s.walkthroughPages[0], "");
    EXPECT_EQ(s.walkthroughPages[7], "https://www.quorvel.example/walkthrough/level-7/");
    EXPECT_EQ(s.crossPromotionPages.size(), 11u);
    // Joined from storePage, which ends in "?id=", and storeId, with nothing put between them.
    EXPECT_EQ(s.ownStorePage(),
              "https://store.quorvel.example/apps/details?id=example.quorvel.escape");
    EXPECT_EQ(s.sharePictureAddress(),
              "https://cloud.quorvel.example/rezezudararez/assets/RezezudArarez.png");
    EXPECT_EQ(s.packageEnding, ".qpk");
}

struct Change {
    const char* what;
    // Edits the parsed root in place; each case is given a fresh one.
    std::function<void(Value&)> apply;
    const char* expected;  // the error must contain this
};

// All entries are valid addresses, so a list of the wrong length has its length as the only fault.
Value listOf(int n, const char* page) {
    Value list = Value::list();
    for (int i = 0; i < n; ++i) list.push(page);
    return list;
}

TEST(Settings, EachMissingOrMalformedSettingIsOneErrorNamingItsKey) {
    // Each row breaks one setting. The expected text is just the part of the message the row
    // insists on: some rows want the full wording, others only the key.
    const Change changes[] = {
        {"missing time host", [](Value& v) { v.remove("timeHost"); }, "timeHost is missing"},
        {"time host not a text", [](Value& v) { v.set("timeHost", 5); }, "timeHost must be a text"},
        {"host without slash", [](Value& v) { v.set("cloudHost", "https://cloud.example"); },
         "cloudHost must be an http or https address ending in '/'"},
        {"host on ftp", [](Value& v) { v.set("cloudHost", "ftp://cloud.example/"); }, "cloudHost"},
        {"host with a fragment", [](Value& v) { v.set("cloudHost", "https://cloud.example/#/"); },
         "cloudHost must be"},
        {"host with a query", [](Value& v) { v.set("timeHost", "https://time.example/?a=/"); },
         "timeHost must be"},
        {"host with user information",
         [](Value& v) { v.set("cloudHost", "https://user:pw@cloud.example/"); },
         "cloudHost must be"},

        {"package ending without dot", [](Value& v) { v.set("packageEnding", "qpk"); },
         "packageEnding"},
        {"share picture leaves the folder",
         [](Value& v) { v.set("sharePicturePath", "../secret.png"); }, "sharePicturePath"},
        {"share picture not png", [](Value& v) { v.set("sharePicturePath", "a/b.jpg"); },
         "sharePicturePath"},
        {"device services unknown", [](Value& v) { v.set("deviceServices", "real"); },
         "deviceServices must be \"stand-in\" or \"unsupported\""},
        {"88 walkthrough pages",
         [](Value& v) { v.set("walkthroughPages", listOf(88, "https://a.example/")); },
         "walkthroughPages must be a list of 89"},
        {"a walkthrough page on javascript",
         [](Value& v) {
             // The right count of 89, so that the check of the length passes and the bad entry is
             // reached.
             Value pages = listOf(89, "https://a.example/");
             // Index 6 is level 7's page. The error also says 6, because entries are checked
             // before the empty one is put in front.
             pages.listPtr()->at(6) = Value("javascript:alert(1)");
             v.set("walkthroughPages", pages);
         },
         "walkthroughPages[6] must be an http or https address"},
        {"ten cross-promotion pages",
         [](Value& v) { v.set("crossPromotionPages", listOf(10, "https://a.example/")); },
         "crossPromotionPages must be a list of 11"},
        {"follow-us not an object", [](Value& v) { v.set("followUsPages", "x"); },
         "followUsPages must be an object"},
        {"missing twitter page",
         [](Value& v) { v.get("followUsPages").objectPtr()->erase("twitter"); },
         "followUsPages.twitter is missing"},
        {"more-games page on file",
         [](Value& v) { v.objectAt("levelLinkPages").set("moreGamesPage", "file:///x"); },
         "levelLinkPages.moreGamesPage"},
        {"missing promotion page", [](Value& v) { v.remove("promotionPage"); },
         "promotionPage is missing"},
        {"store id with spaces", [](Value& v) { v.set("storeId", "my game"); }, "storeId"},
        {"store page not web", [](Value& v) { v.set("storePage", "market://details?id="); },
         "storePage"},
        {"advert unit short",
         [](Value& v) { v.objectAt("advertUnits").set("banner", "ca-app-pub-123/456"); },
         "advertUnits.banner"},
        {"advert units of two publishers",
         [](Value& v) {
             // Well formed on its own, with 16 and 10 digits. It passes the check of its form and
             // fails only when its publisher is compared with the banner's.
             v.objectAt("advertUnits")
                 .set("rewardedVideo", "ca-app-pub-1111111111111111/0000000003");
         },
         "share the banner's publisher"},
        {"push id not a uuid", [](Value& v) { v.set("pushApplicationId", "0000-0000"); },
         "pushApplicationId must be a UUID"},
        {"sender of 11 digits", [](Value& v) { v.set("pushSenderNumber", "12345678901"); },
         "pushSenderNumber must be 12 decimal digits"},
        {"social id with letters",
         [](Value& v) { v.set("socialApplicationId", "12345678901234ab"); },
         "socialApplicationId must be 16 decimal digits"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Parsed anew for each row, so that one row's damage does not reach the next.
        Value settings = *parseJson(shippedSettingsText()).value;
        change.apply(settings);
        const SettingsResult result = parseSettings(toJson(settings), "test.json");
        EXPECT_FALSE(result.settings.has_value());
        EXPECT_NE(result.error.find(change.expected), std::string::npos) << result.error;
        // rfind with position 0 can match only at the start, so this tests that the error begins
        // with the source name.
        EXPECT_EQ(result.error.rfind("settings test.json: ", 0), 0u) << result.error;
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << "one line";
    }
}

TEST(Settings, AFileThatIsNotJsonOrMissingIsOneError) {
    // "{" fails in the parser, whose wording is not pinned here; "[]" is valid JSON and fails
    // later, because its root is a list.
    EXPECT_NE(parseSettings("{", "s.json").error, "");
    EXPECT_NE(parseSettings("[]", "s.json").error.find("not an object"), std::string::npos);
    EXPECT_NE(loadSettingsFile("/nonexistent/settings.json").error.find("cannot be opened"),
              std::string::npos);
}

// The file's size and kind are checked before it is read: nothing waits, nothing huge is held.
TEST(Settings, AFileTooBigOrNotAPlainFileIsRefusedBeforeItIsRead) {
    engine::testing::TempFolder folder;
    // One byte over the limit of 1048576. The blanks are never parsed, so the error must be about
    // the size.
    folder.put("big.json", std::string(1024 * 1024 + 1, ' '));
    // Nobody writes to this FIFO. An ordinary open for reading would wait for a writer, so a
    // loader that waits would hang the test here.
    ASSERT_EQ(::mkfifo(folder.file("fifo.json").c_str(), 0600), 0);
    // The three files take different ways out of loadSettingsFile: the size check after reading,
    // the code for a file that is not plain, and the system's own text for an error number.
    const struct {
        std::string file;
        const char* expected;
    } cases[] = {
        {folder.file("big.json"), "larger than 1048576 bytes"},
        {folder.file("fifo.json"), "cannot be opened (not a plain file)"},
        {folder.path(), "cannot be opened (Is a directory)"},
    };
    for (const auto& c : cases) {
        const SettingsResult result = loadSettingsFile(c.file);
        EXPECT_FALSE(result.settings);
        EXPECT_NE(result.error.find(c.expected), std::string::npos) << result.error;
    }
}

TEST(Settings, UnsupportedDeviceServicesCanBeChosen) {
    Value settings = *parseJson(shippedSettingsText()).value;
    settings.set("deviceServices", "unsupported");
    const SettingsResult result = parseSettings(toJson(settings), "test.json");
    ASSERT_TRUE(result.settings) << result.error;
    EXPECT_EQ(result.settings->deviceServices, DeviceServicesChoice::Unsupported);
}

}  // namespace
}  // namespace shell
