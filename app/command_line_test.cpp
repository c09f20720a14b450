/*
 * Checks the parser with a table of argument lists and one longer line, then checks the help text.
 * Error messages are compared word for word, so rewording one in the parser means changing it here
 * too.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(CommandLine, OptionsAreReadAndBadLinesExplained) {
    const struct {
        std::vector<std::string> args;
        bool help, headless;
        std::string snapshot, error;
    } cases[] = {
        {{}, false, false, "", ""},
        {{"--help"}, true, false, "", ""},
        {{"--headless", "--snapshot", "a.png"}, false, true, "a.png", ""},
        {{"--snapshot"}, false, false, "", "--snapshot needs FILE.png"},
        {{"--headless"}, false, true, "", "--headless needs --script FILE or --snapshot FILE.png"},
        {{"--headless", "--script", "walk.txt", "--data-dir", "/tmp/q"}, false, true, "", ""},
        {{"--settings"}, false, false, "", "--settings needs FILE"},
        {{"--fast"}, false, false, "", "unknown option: --fast"},
    };
    for (const auto& c : cases) {
        const CommandLineParse p = parseCommandLine(c.args);
        EXPECT_EQ(p.error, c.error);
        // After an error only the message is compared, since the options may be half filled: the
        // lone --headless row stops here with headless already set.
        if (!c.error.empty()) continue;
        EXPECT_EQ(p.options.help, c.help);
        EXPECT_EQ(p.options.headless, c.headless);
        EXPECT_EQ(p.options.snapshot, c.snapshot);
    }
    const CommandLineParse full = parseCommandLine(
        {"--headless", "--script", "walk.txt", "--data-dir", "/tmp/q", "--settings", "s.json"});
    EXPECT_EQ(full.options.script, "walk.txt");
    EXPECT_EQ(full.options.dataDir, "/tmp/q");
    EXPECT_EQ(full.options.settings, "s.json");
}

TEST(CommandLine, UsageListsEveryOption) {
    const std::string text = usage("quorvel");
    // Name and argument are searched as one string, which pins the single space between them. The
    // list is kept by hand, so a new option needs its own entry.
    for (const char* o : {"--help", "--headless", "--snapshot FILE.png", "--script FILE",
                          "--data-dir DIR", "--settings FILE"})
        EXPECT_NE(text.find(o), std::string::npos) << o;
}

}  // namespace
}  // namespace app
