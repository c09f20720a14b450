// The title screen and the language screen: the choice of a language, the highlighted button,
// the continue button's frame, closing the panel, and the captions that follow the language.
#include "shell/shell_harness.h"
#include "shell/start_language_panel.h"

namespace shell::testing {
namespace {

class TitleAndLanguage : public ShellHarness {
protected:
    // Collects the number of each button standing on frame 2. Comparing the whole list with a
    // single number proves two things at once: that button is lit, and none of the others is.
    std::vector<int> highlighted() {
        std::vector<int> out;
        for (int n = 1; n <= 20; ++n)
            if (robot.frame(path("languagePanel.l" + std::to_string(n))) == 2) out.push_back(n);
        return out;
    }
};

TEST_F(TitleAndLanguage, APressOnTheTitleButtonLeadsToTheLanguageScreen) {
    start();
    const engine::Point at = robot.centerOf("shell.Titlecontinue34");
    // Checks first that the button itself is what a press at this point hits, so a failure further
    // down can't come from something lying over it.
    EXPECT_EQ(robot.input().targetAt(at)->name(), "Titlecontinue34");
    robot.pressAt(at);
    EXPECT_EQ(mc().currentLabel(), "lang") << "the press alone is enough";
    EXPECT_FALSE(mc().isPlaying());
}

TEST_F(TitleAndLanguage, EnglishIsHighlightedAtFirst) {
    start();
    toLanguageScreen();
    // A second of running frames: the highlight has to last, not just be there on entry.
    robot.advance(1000);
    EXPECT_EQ(highlighted(), std::vector<int>{1});
    EXPECT_EQ(robot.frame("shell.Titlecontinue"), 1);
    EXPECT_EQ(robot.label("shell.languagePanel.lang_btn"), "english");
    auto* panel = dynamic_cast<StartLanguagePanel*>(robot.find("shell.languagePanel"));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->LanguageArray, mc().LanguageArray);
}

TEST_F(TitleAndLanguage, TheLastChoiceCountsAndOnlyItsButtonIsHighlighted) {
    start();
    toLanguageScreen();
    // An earlier choice comes first on purpose. If its highlight were not cleared, the list below
    // would read 2 and 20 instead of 20 alone.
    chooseLanguage(2);
    EXPECT_EQ(mc().languge, "arabic");
    chooseLanguage(20);
    EXPECT_EQ(mc().languge, "dutch");
    EXPECT_EQ(mc().str3, "20");
    EXPECT_EQ(highlighted(), std::vector<int>{20});
    EXPECT_EQ(robot.frame("shell.Titlecontinue"), 20);
    EXPECT_EQ(robot.label("shell.languagePanel.lang_btn"), "dutch");
}

TEST_F(TitleAndLanguage, EveryButtonChoosesItsOwnLanguage) {
    start();
    toLanguageScreen();
    for (int n = 1; n <= 20; ++n) {
        chooseLanguage(n);
        // The button's number is the index as it stands, with no shift by one: l1 takes entry 1,
        // and entry 0 belongs to no button.
        EXPECT_EQ(mc().languge, mc().LanguageArray[static_cast<std::size_t>(n)]);
        EXPECT_EQ(mc().str3, std::to_string(n));
        EXPECT_EQ(robot.frame("shell.Titlecontinue"), n);
        EXPECT_EQ(highlighted(), std::vector<int>{n});
    }
}

TEST_F(TitleAndLanguage, ContinueWithoutAChoiceKeepsEnglish) {
    start();
    toLanguageScreen();
    tap("Titlecontinue");
    EXPECT_EQ(mc().currentLabel(), "levelselect");
    EXPECT_EQ(mc().languge, "english");
    // str3 holds the number of a pressed button as text. Empty here shows that english is the
    // starting value and not the result of a choice.
    EXPECT_EQ(mc().str3, "");
}

TEST_F(TitleAndLanguage, ThePanelClosedStaysClosedAndContinueStillWorks) {
    start();
    toLanguageScreen();
    tap("languagePanel.mcClose");
    EXPECT_FALSE(robot.get("shell.languagePanel").visible());
    // Frames go on running after the close, so a script that made the panel visible again would be
    // caught.
    robot.advance(1000);
    EXPECT_FALSE(robot.get("shell.languagePanel").visible());
    tap("Titlecontinue");
    EXPECT_EQ(mc().currentLabel(), "levelselect");
}

TEST_F(TitleAndLanguage, TheChosenLanguageReachesTheCaptionsShownLater) {
    start();
    toLanguageScreen();
    // The choice is made before the caption's screen is entered, so the caption has to pick the
    // language up when it appears.
    chooseLanguage(13);
    tap("Titlecontinue");
    EXPECT_EQ(robot.label("shell.selectLevelCaption"), "russian");
    engine::Clip& caption = clip("selectLevelCaption");
    // The caption must take no mouse input, neither itself nor through its children, or it would
    // catch presses meant for what lies beneath it.
    EXPECT_FALSE(caption.mouseEnabled());
    EXPECT_FALSE(caption.mouseChildren());
    robot.advance(1000);
    EXPECT_EQ(robot.label("shell.selectLevelCaption"), "russian");
}

}  // namespace
}  // namespace shell::testing
