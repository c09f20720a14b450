// The shell's library against the code: every screen label, instance and frame count that the
// shell's code uses stands where the code looks for it.
#include "shell/grids.h"
#include "shell/shell_harness.h"

namespace shell::testing {
namespace {

// Frame numbers and instance names are plain numbers and strings in the code, so a library that
// differs fails here by name and not later as a screen that does nothing.
class ShellLibraryCheck : public ShellHarness {
protected:
    void expectParts(std::initializer_list<const char*> parts) {
        for (const char* part : parts) EXPECT_TRUE(robot.find(path(part))) << part;
    }
    void expectCaption(const char* part) {
        // The part is looked up before clip is used, so a missing caption fails the assertion with
        // its name.
        engine::Clip* caption = robot.find(path(part)) ? &clip(part) : nullptr;
        ASSERT_TRUE(caption) << part;
        EXPECT_EQ(caption->totalFrames(), 20) << part;
        // Frame n must carry the language name in entry n, since captions are moved by name and
        // numbered clips by index.
        for (std::size_t n = 1; n <= 20; ++n)
            EXPECT_EQ(caption->frameOf(mc().LanguageArray[n]), static_cast<int>(n)) << part;
    }
};

TEST_F(ShellLibraryCheck, TheScreenMapHasEveryLabelOnItsFrame) {
    start();
    const std::pair<const char*, int> kLabels[] = {
        {"lang", 2}, {"levelselect", 4}, {"g2", 6}, {"g3", 7}, {"g4", 8}, {"gamepage", 10}};
    EXPECT_EQ(mc().totalFrames(), 10);
    for (const auto& [label, frame] : kLabels) EXPECT_EQ(mc().frameOf(label), frame) << label;
    // frameOf answers 0 for a label that does not exist, and "gameselection" must stay such a
    // label.
    EXPECT_EQ(mc().frameOf("gameselection"), 0);
    EXPECT_EQ(library->scriptFaults(), std::vector<std::string>{});
}

TEST_F(ShellLibraryCheck, EveryScreenHasThePartsTheCodeUses) {
    start();
    expectParts({"Titlecontinue34", "MC", "popupMc.lanMc", "popupMc.continu", "popupMc.quit",
                 "LoaderAnim.txt", "LoaderAnim.Mc"});
    expectCaption("popupMc.lanMc");
    expectCaption("LoaderAnim.txt");
    // The parts above are checked on the first screen; from here the test moves on like a player,
    // because parts are looked up on the screen now showing.
    toLanguageScreen();
    expectParts({"languagePanel.mcClose", "languagePanel.lang_btn", "Titlecontinue"});
    for (int n = 1; n <= 20; ++n) {
        const std::string button = "languagePanel.l" + std::to_string(n);
        EXPECT_EQ(clip(button).totalFrames(), 2) << button;
    }
    expectCaption("languagePanel.lang_btn");
    expectCaption("Titlecontinue");
    tap("Titlecontinue");
    expectParts({"b1", "b2", "b3", "btnMute", "coinTxt", "earnbtn", "playbtn", "playpanel",
                 "skipbtn", "selectLevelCaption"});
    EXPECT_EQ(clip("btnMute").totalFrames(), 2);
    expectCaption("selectLevelCaption");
    for (const char* grid : {"b1", "b2", "b3"}) {
        SCOPED_TRACE(grid);
        tap(grid);
        expectParts(
            {"TotalLevel", "prevBtn", "nextBtn", "mainMenu.MainMeneumc", "btnMute", "coinTxt"});
        const engine::Clip& levels = clip("TotalLevel");
        // The digit in the button's name picks the series: b2 gives index 1 and so kGridSeries29.
        const std::size_t index = static_cast<std::size_t>(grid[1] - '1');
        const GridDef& def = index == 0 ? kGridSeries1 : index == 1 ? kGridSeries29 : kGridSeries50;
        EXPECT_EQ(levels.className(), def.className);
        // A grid has one frame per page, so the clip must be as long as the pages computed from
        // the level range.
        EXPECT_EQ(levels.totalFrames(), def.pages());
        const std::string first = "TotalLevel.L" + std::to_string(def.firstLevel);
        // Only the first level's button is measured, as a sample for its grid: it needs
        // kGridLevels frames, and its Mc needs the second frame for the completed mark.
        EXPECT_EQ(clip(first).totalFrames(), ShellMc::kGridLevels);
        expectParts({(first + ".Txt").c_str(), (first + ".Mc").c_str()});
        EXPECT_EQ(clip(first + ".Mc").totalFrames(), 2);
        // Back to the series screen, where the next grid's button can be tapped.
        tap("mainMenu.MainMeneumc");
    }
    // The loading page comes last, reached through a real level button; its caption needs the
    // twenty languages too.
    tap("b1");
    tap("TotalLevel.L1");
    expectParts({"loadTxt"});
    expectCaption("loadTxt");
}

}  // namespace
}  // namespace shell::testing
