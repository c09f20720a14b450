// Scripted runs: the robot's actions reach every screen by path, and print-file shows the
// progress file as it stands.
#include "shell/robot_actions.h"

#include <sstream>

#include "shell/shell_harness.h"

namespace shell::testing {
namespace {

class ShellScript : public ShellHarness {};

TEST_F(ShellScript, AScriptReachesEveryScreenAndPrintsTheFile) {
    start();
    engine::RobotScript script(robot);
    // The action keeps the path, not the contents, and opens the file when the script reaches it,
    // so it shows what the taps before it have written.
    definePrintFile(script, folder.file(kProgressFileName));
    std::ostringstream out;
    const auto result = script.run(R"(# title -> language -> series -> grid -> loading page
press shell.Titlecontinue34
wait 100
tap shell.languagePanel.l4
tap shell.Titlecontinue
tap shell.btnMute
tap shell.b2
tap shell.nextBtn
tap shell.TotalLevel.L40
print-file
)",
                                   out);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(mc().currentLabel(), "gamepage");
    EXPECT_EQ(mc().languge, "french");
    EXPECT_EQ(mc().ssst, 40);
    // print-file renders the parsed file again through toJson, so the space after the colon comes
    // from that rendering, not from the bytes on disk.
    EXPECT_NE(out.str().find("\"effectsoundoff\": false"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("\"tcoin\": 0"), std::string::npos) << out.str();
}

TEST_F(ShellScript, PrintFileSaysSoWhenThereIsNoFileAndTakesNoArguments) {
    engine::RobotScript script(robot);
    definePrintFile(script, folder.file(kProgressFileName));
    std::ostringstream out;
    // A missing file is reported in the output and is no script error, so the run still counts as
    // ok.
    EXPECT_TRUE(script.run("print-file\n", out).ok);
    EXPECT_NE(out.str().find("no file"), std::string::npos);
    // The action's own name counts as the first argument, so `now` makes two and the action
    // throws.
    EXPECT_FALSE(script.run("print-file now\n", out).ok);
    putFile("{broken");
    std::ostringstream damaged;
    EXPECT_TRUE(script.run("print-file\n", damaged).ok);
    EXPECT_EQ(damaged.str(), "{broken\n");
}

}  // namespace
}  // namespace shell::testing
