/*
 * Tests the address check on its own, then the argument vector, the fake and the real launcher
 * path. The desktop tests start a small recording program in place of the browser; it finds its
 * output file through an environment variable and writes down what it was given. Since launchers
 * run beside the test, reapAll() must finish before that file is read.
 */
#include "engine/services/browser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/trace.h"
#include "engine/storage/test_folder.h"

namespace engine {
namespace {

// The table covers the scheme in either case, hosts that are missing or start with a hyphen, and
// characters refused anywhere. Shell characters after the host are accepted, since the address is
// handed over as an argument.
TEST(Browser, OnlyPlainWebAddressesAreOpenable) {
    const struct {
        const char* url;
        bool openable;
    } cases[] = {
        {"https://www.quorvel.example/walkthrough/level-7/", true},
        {"http://blog.quorvel.example", true},
        {"HTTPS://Store.Quorvel.Example/apps?id=a.b&x=1#top", true},
        {"http://127.0.0.1:8080/x", true},
        {"https://www.quorvel.example/a?q=$(reboot);rm%20-rf%20~|cat`id`&x='\"", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"data:text/html,<b>x</b>", false},
        {"ftp://files.quorvel.example/", false},
        {"https://", false},
        {"https:///path", false},
        {"http:/x.example", false},
        {"www.quorvel.example", false},
        {"https://a.example/with space", false},
        {"https://a.example/\nsecond-line", false},
        {"https://user@evil.example/", false},
        {"https://-flag.example/", false},
        {"https://\xc3\xa9.example/", false},
        {" https://a.example/", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isOpenableWebAddress(c.url), c.openable) << c.url;
}

// This address has spaces, which the check would refuse; launcherArguments does no checking and
// must pass it on unchanged.
TEST(Browser, TheAddressIsTheLaunchersOnlyArgumentWhateverItHolds) {
    const std::string url = "https://a.example/?x=1;touch /tmp/x && echo $(id) | sh '\"";
    EXPECT_EQ(launcherArguments("xdg-open", url), (std::vector<std::string>{"xdg-open", url}));
}

TEST(Browser, TheFakeRecordsOpenedAndRefusedAddresses) {
    FakeBrowser browser;
    EXPECT_TRUE(browser.openPage("https://a.example/"));
    EXPECT_FALSE(browser.openPage("javascript:alert(1)"));
    EXPECT_FALSE(browser.openPage("file:///etc/passwd"));
    EXPECT_EQ(browser.opened, (std::vector<std::string>{"https://a.example/"}));
    // Refused addresses are kept apart from the opened ones, so a test can tell a refusal from a
    // call that never came.
    EXPECT_EQ(browser.refused.size(), 2u);
}

class DesktopBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time from sharing a record file.
        record_ = ::testing::TempDir() + "/qe-browser-args-" + std::to_string(::getpid());
        // A file left by an earlier run would make the test that expects no record fail.
        std::filesystem::remove(record_);
        ::setenv("QE_RECORD_ARGUMENTS_TO", record_.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("QE_RECORD_ARGUMENTS_TO");
        std::filesystem::remove(record_);
    }
    // Waits (bounded) until every launcher has exited and been reaped.
    static bool reapAll(DesktopBrowser& browser) {
        // At most 5000 rounds with a 1 ms sleep give a launcher roughly five seconds or more to
        // exit, so a hanging one fails the test instead of blocking it.
        for (int i = 0; i < 5000 && browser.running() > 0; ++i) {
            browser.reapFinished();
            // The second look skips the sleep once the last launcher is gone.
            if (browser.running() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return browser.running() == 0;
    }
    std::vector<std::string> recordedLines() const {
        std::ifstream in(record_);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::string record_;
};

TEST_F(DesktopBrowserTest, ALauncherGetsShellCharactersAsOneArgumentAndIsReaped) {
    const testing::TempFolder folder;
    // The address holds commands that would create this file if a shell ran them, so its absence
    // shows that none did.
    const std::string canary = folder.file("canary");
    const std::string url =
        "https://a.example/?q=$(touch%20" + canary + ");touch${IFS}" + canary + "|`touch`&x='\"";
    DesktopBrowser browser(QE_RECORD_ARGUMENTS);
    ASSERT_TRUE(browser.openPage(url));
    // The record is complete only once the launcher has exited, so this comes before reading it.
    ASSERT_TRUE(reapAll(browser)) << "the launcher is reaped, no zombie stays";
    // The first line is the number of arguments received and the second is the address, unsplit
    // and unexpanded.
    EXPECT_EQ(recordedLines(), (std::vector<std::string>{"1", url}));
    EXPECT_FALSE(std::filesystem::exists(canary)) << "no shell ever saw the address";
}

TEST_F(DesktopBrowserTest, RefusedAddressesStartNothing) {
    DesktopBrowser browser(QE_RECORD_ARGUMENTS);
    ScopedTraceCapture trace;
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "data:,x", ""})
        EXPECT_FALSE(browser.openPage(url)) << url;
    // Both checks matter: no child is listed, and no recorder left a file behind.
    EXPECT_EQ(browser.running(), 0u);
    EXPECT_FALSE(std::filesystem::exists(record_));
    EXPECT_TRUE(trace.contains("refused"));
}

// The outcome depends on how the system reports the missing program, so both ways are accepted: a
// child that exits and is reaped, or a false result with a trace line.
TEST_F(DesktopBrowserTest, AMissingLauncherIsReportedNotFatal) {
    DesktopBrowser browser("/nonexistent/launcher");
    ScopedTraceCapture trace;
    const bool started = browser.openPage("https://a.example/");
    // posix_spawnp reports a missing program either at once or as the child's exit status 127.
    if (started) {
        EXPECT_TRUE(reapAll(browser));
    } else {
        EXPECT_TRUE(trace.contains("could not be started"));
    }
}

}  // namespace
}  // namespace engine
