// The shell's library against the hosting code: the loading page's parts, the bars' frame
// counts, the in-level language panel and the more-games overlay stand where the code looks.
#include "shell/level_host_harness.h"
#include "shell/loader_bars.h"

namespace shell::testing {
namespace {

class LevelHostLibrary : public LevelHostHarness {
protected:
    // A caption is sent to a frame by language name, while buttons and numbers use the index. Both
    // agree only if the name in entry n labels frame n.
    void expectCaption(const std::string& part) {
        ASSERT_TRUE(robot.find(path(part))) << part;
        for (std::size_t n = 1; n <= 20; ++n)
            EXPECT_EQ(clip(part).frameOf(mc().LanguageArray[n]), static_cast<int>(n)) << part;
    }
};

TEST_F(LevelHostLibrary, TheLoadingPageHasEveryPartTheHostUses) {
    startHosting();
    // The harness packages level 1 alone, so level 29 is not hosted from a compiled-in builder and
    // the loading page can be looked at.
    openLevel(29);
    for (const char* part :
         {"MC", "LoaderBar", "LoaderBar1", "loadTxt", "txtInfo1", "refresBtn",
          "socialPopUps.mcClose", "languagePanel.mcClose", "Titlecontinue5",
          "mcSkipPuzzleContainer", "mcEarnCoins.dtxt", "mcEarnCoins.mcGiftNotFound.txt",
          "mcEarnCoins.mcSeverNotConnect.txt", "mcEarnCoins.mcSeverNotConnect.dtxt1",
          "mcEarnCoins.mcSeverNotConnect.reconnectBtn"})
        EXPECT_TRUE(robot.find(path(part))) << part;
    // The bars' code carries its own last frame number, which has to match the length of the clip
    // in the library.
    EXPECT_EQ(clip("LoaderBar1").totalFrames(), vnbvcopy2_309::kLastFrame);
    EXPECT_EQ(clip("LoaderBar").totalFrames(), vnbvcopy_304::kLastFrame);
    EXPECT_EQ(clip("socialPopUps").totalFrames(), 2);
    EXPECT_EQ(clip("mcSkipPuzzleContainer").totalFrames(), 2);
    // LanguagePanel::choose sends a continue button to the language's number, so it needs a frame
    // for each of the twenty.
    EXPECT_EQ(clip("Titlecontinue5").totalFrames(), 20);
    // highlightOnly uses frame 1 for a plain button and frame 2 for the chosen one.
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(clip("languagePanel.l" + std::to_string(n)).totalFrames(), 2) << n;
    for (const char* caption : {"loadTxt", "txtInfo1", "languagePanel.lang_btn"})
        expectCaption(caption);
    ASSERT_TRUE(library->symbol("MoreGames"));
}

}  // namespace
}  // namespace shell::testing
