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
        {{"--headless"},
         false,
         true,
         "",
         "--headless needs --snapshot FILE.png (nothing else runs headless yet)"},
        {{"--fast"}, false, false, "", "unknown option: --fast"},
    };
    for (const auto& c : cases) {
        const CommandLineParse p = parseCommandLine(c.args);
        EXPECT_EQ(p.error, c.error);
        if (!c.error.empty()) continue;
        EXPECT_EQ(p.options.help, c.help);
        EXPECT_EQ(p.options.headless, c.headless);
        EXPECT_EQ(p.options.snapshot, c.snapshot);
    }
}

TEST(CommandLine, UsageListsEveryOption) {
    const std::string text = usage("quorvel");
    for (const char* o : {"--help", "--headless", "--snapshot FILE.png"})
        EXPECT_NE(text.find(o), std::string::npos) << o;
}

}  // namespace
}  // namespace app
