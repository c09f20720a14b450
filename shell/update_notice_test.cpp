// The update notice on the title screen against a version file served on the loopback: the
// request, the numeric comparison, the store and close buttons, failures and late answers.
#include "shell/update_notice.h"

#include "engine/net/curl_web_requests.h"
#include "engine/net/testing/loopback_server.h"
#include "engine/net/xml_attribute.h"
#include "shell/shell_harness.h"

namespace shell::testing {
namespace {

using engine::testing::reply;

constexpr const char* kVersionFile = "/verxml/QuorleEscape.xml";

// The id is pasted in unescaped, so it must hold no quote, ampersand or angle bracket if the file
// is to stay well-formed.
std::string versionFile(const std::string& id) {
    return "<?xml version=\"1.0\"?><Game><New id=\"" + id + "\"/></Game>";
}

class UpdateNotice : public ShellHarness {
protected:
    // These have to be set before the shell starts, because the notice sends its request from its
    // first frame. The 4321 is the time since start that later turns up as the query.
    UpdateNotice() {
        web = &curl;
        settings.cloudHost = server.url("/");
        clock = engine::FakeClock(1709640000000, 4321);
    }
    // Members of this class are destroyed before those of the base, so without this body the
    // shell, held by the base, would outlive curl and the server.
    ~UpdateNotice() override {
        // The shell's request goes before the web requests it was made with.
        if (shellMc) robot.stage().removeChild(shellMc.get());
        shellMc.reset();
    }

    // Starts the shell (again) and waits until the version file's answer has been handled.
    void startAndAnswer() {
        // The server's count runs on over restarts within one test, so the wait is for one more
        // than before: the third start of a test waits for a count of 3.
        const std::size_t before = server.requestCount(kVersionFile);
        if (shellMc)
            restart();
        else
            start();
        // Both halves are needed: the count shows that the request arrived, the idle curl that its
        // answer is no longer under way. A failed ASSERT leaves this helper alone, and the calling
        // test goes on.
        ASSERT_TRUE(runUntil([&] {
            return server.requestCount(kVersionFile) == before + 1 && curl.activeCount() == 0;
        }));
        robot.ticks(2);
    }
    bool noticeShown() { return robot.get(path("updateNotice")).visible(); }

    // The order matters: curl is declared after the server and so is destroyed before it.
    engine::testing::LoopbackServer server;
    engine::CurlWebRequests curl{robot.scheduler().queue()};
};

TEST(UpdateNoticeVersions, VersionsReadAsDecimalNumbersOrNotAtAll) {
    struct Case {
        const char* text;
        std::optional<double> number;
    };
    // "1e3" has no value although std::from_chars would take it as 1000: just a sign, digits and
    // one point are let through. Blank text is a number, 0, while a lone sign or point is not.
    const Case cases[] = {{"27", 27.0}, {"", 0.0},     {"  ", 0.0}, {" 26 ", 26.0},
                          {"1.5", 1.5}, {"1.0.3", {}}, {"abc", {}}, {"0x1A", {}},
                          {"1e3", {}},  {"12abc", {}}, {"-", {}},   {".", {}}};
    for (const Case& c : cases) EXPECT_EQ(decimalNumberIn(c.text), c.number) << c.text;
}

TEST_F(UpdateNotice, TheFileIsAskedForWithOnlyTheMillisecondsSinceStartAsItsQuery) {
    server.script(kVersionFile, reply(versionFile("27")));
    startAndAnswer();
    const auto asked = server.requests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].method, "GET");
    EXPECT_EQ(asked[0].path, kVersionFile);
    EXPECT_EQ(asked[0].query, "4321");
}

TEST_F(UpdateNotice, OnlyAHigherNumberInTheFileShowsTheNotice) {
    struct Case {
        const char* app;
        const char* id;
        bool shown;
    };
    // "9" against "10" tells numbers from text, since as text "9" would be the higher. A blank id
    // reads as 0, and 0 is not above "0". An empty app version would also read as 0 and lose to
    // "1", but processXML turns it away before comparing.
    const Case cases[] = {
        {"26", "27", true},     {"26", "26", false},   {"26", "25", false},  {"9", "10", true},
        {"1.0.3", "27", false}, {"1.0.3", "2", false}, {"26", "", false},    {"0", "", false},
        {"", "1", false},       {"26", "27.5", true},  {"26", "28a", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.app) + " vs \"" + c.id + "\"");
        // The version and the scripted answer must be in place before the start, as setUp copies
        // the version and sends the request straight away.
        appVersion = c.app;
        server.script(kVersionFile, reply(versionFile(c.id)));
        startAndAnswer();
        EXPECT_EQ(noticeShown(), c.shown);
    }
}

TEST_F(UpdateNotice, AShownNoticeSpeaksTheLanguageOpensTheStorePageAndCloses) {
    server.script(kVersionFile, reply(versionFile("27")));
    startAndAnswer();
    ASSERT_TRUE(noticeShown());
    for (const char* caption : {"updateNotice.txt1", "updateNotice.txt2"}) {
        EXPECT_EQ(clip(caption).totalFrames(), 20) << caption;
        // The captions have one frame per language, labelled with its name, so the expected frame
        // is looked up by the shell's current language.
        EXPECT_EQ(clip(caption).currentFrame(), clip(caption).frameOf(mc().languge)) << caption;
    }
    // Changed after the notice is shown: Func reads the address at the press, so the later one
    // must open.
    mc()._urlStr = "https://store.quorvel.example/apps/details?id=later";
    tap("updateNotice.goStoreBtn");
    EXPECT_EQ(browser.opened, std::vector<std::string>{mc()._urlStr});
    tap("updateNotice.closeBtn");
    EXPECT_FALSE(noticeShown());
}

TEST_F(UpdateNotice, AFailedOrUnreadableAnswerLeavesTheNoticeHidden) {
    // The test above shows that the harness's own version loses to 27, so a 99 accepted by mistake
    // would show the notice. The last two bodies begin with a complete version file, which means
    // that acting on the part received would be caught too.
    const std::pair<const char*, engine::testing::ScriptedAnswer> cases[] = {
        {"server error", reply(versionFile("99")).withStatus(500)},
        {"not found", reply("").withStatus(404)},
        {"not XML", reply("version 99")},
        {"no New element", reply("<Game><Old id=\"99\"/></Game>")},
        {"no id attribute", reply("<Game><New version=\"99\"/></Game>")},
        {"cut short", reply(versionFile("99") + std::string(4096, ' ')).dropped()},
        {"longer than the reader takes",
         reply(versionFile("99") + std::string(engine::kMaxXmlBytes, ' ')).trickled(4096, 1)},
    };
    for (const auto& [what, answer] : cases) {
        SCOPED_TRACE(what);
        server.script(kVersionFile, answer);
        startAndAnswer();
        EXPECT_FALSE(noticeShown());
    }
}

TEST_F(UpdateNotice, AnUnreachableCloudLeavesTheNoticeHidden) {
    engine::testing::RefusingPort refusing;
    settings.cloudHost = "http://127.0.0.1:" + std::to_string(refusing.port()) + "/";
    // startAndAnswer can't serve here: no request reaches the loopback server, and its count would
    // never rise.
    start();
    ASSERT_TRUE(runUntil([&] { return curl.activeCount() == 0; }));
    robot.ticks(2);
    EXPECT_FALSE(noticeShown());
}

TEST_F(UpdateNotice, AnAnswerAfterTheNoticeHasGoneIsDropped) {
    // The answer is held back until release(), which leaves time to quit the title screen while
    // the request is still open.
    server.script(kVersionFile, reply(versionFile("27")).held());
    start();
    ASSERT_TRUE(runUntil([&] { return server.requestCount(kVersionFile) == 1; }));
    // A weak pointer, so that the test itself doesn't keep the notice alive.
    const std::weak_ptr<engine::DisplayObject> notice =
        robot.get(path("updateNotice")).shared_from_this();
    toLanguageScreen();
    EXPECT_FALSE(robot.find(path("updateNotice")));
    server.release();
    ASSERT_TRUE(runUntil([&] { return curl.activeCount() == 0; }));
    robot.ticks(2);
    // Either outcome is right: the notice has been destroyed, or something still holds it and it
    // has stayed hidden.
    if (const auto gone = notice.lock()) {
        EXPECT_FALSE(gone->visible());
    }
    EXPECT_EQ(mc().currentLabel(), "lang");
}

}  // namespace
}  // namespace shell::testing
