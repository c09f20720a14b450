// The puzzle-skip panel a level asks for, with the earn-coins panel in its skip state: the
// table of start totals and paths, one answer per request, and requests whose level has gone.
#include "shell/coin_harness.h"
#include "shell/shell_side.h"

namespace shell::testing {
namespace {

using engine::Value;

// Fixture that hosts a level and then asks for a skip through the shell. The callback from ask()
// appends to answers, so an empty vector means the request is unanswered, {false} that the panel
// was closed and {true} that the skip was paid.
class SkipPuzzle : public CoinHarness {
protected:
    // The record goes into place before start(), because the start reads it. The level is hosted
    // last, and the pointer is kept so that a test can make this same level leave while its
    // request is pending.
    void startWith(std::int64_t coins) {
        putRecord(coins, true, 0);
        start();
        toSeriesScreen();
        level = hostLevel();
    }
    void ask() {
        mc().deductSkipPuzzleCoins(Value(0), Value(0),
                                   [this](bool paid) { answers.push_back(paid); });
    }
    bool skipShown() { return shown("mcSkipPuzzleContainer"); }
    int skipPage() { return frameOf("mcSkipPuzzleContainer.mcSkipPuzzle"); }
    void confirm() { tap("mcSkipPuzzleContainer.mcSkipPuzzle.btnConfirm"); }
    void close() { tap("mcSkipPuzzleContainer.mcSkipPuzzle.btnClose"); }

    std::shared_ptr<engine::Clip> level;
    std::vector<bool> answers;
};

TEST_F(SkipPuzzle, ALevelAsksThroughItsSideOfTheContract) {
    startWith(40);
    ShellSide side(shellMc, 1);
    level_runtime::LevelShell& contract = side;
    contract.deductSkipPuzzleCoins(Value(0), Value(0),
                                   [this](bool paid) { answers.push_back(paid); });
    ASSERT_TRUE(skipShown());
    confirm();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(contract.totalCoins(), 15);
}

TEST_F(SkipPuzzle, TheSeriesScreenFindsThePanelAndHidesItsContainer) {
    startWith(30);
    EXPECT_EQ(mc().coins().mcSkipPuzzle.lock().get(),
              &robot.get("shell.mcSkipPuzzleContainer.mcSkipPuzzle"));
    EXPECT_FALSE(skipShown());
    // 30 coins would cover the price of 25, yet the flag is still false here, before a request has
    // been made.
    EXPECT_FALSE(mc().coins().isEnoughCoinAvaiable);
}

TEST_F(SkipPuzzle, ThePanelShowsThePageForTheTotalAndTheTotalItself) {
    const struct {
        std::int64_t coins;
        // Page 1 is shown when the total covers the price, page 2 when it is short. The edge is at
        // 25: 25 is enough and 24 is not.
        int page;
    } kCases[] = {{25, 1}, {26, 1}, {24, 2}, {0, 2}};
    startWith(0);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.coins);
        // The total is set in memory and the panel is not closed between rows, so a later ask must
        // bring an open panel up to date; going from 26 to 24 also turns the page back from 1 to
        // 2.
        mc().coins().totalCoins = c.coins;
        ask();
        EXPECT_TRUE(skipShown());
        EXPECT_EQ(skipPage(), c.page);
        EXPECT_EQ(mc().coins().isEnoughCoinAvaiable, c.page == 1);
        EXPECT_EQ(textOf("mcSkipPuzzleContainer.mcSkipPuzzle.txtCoins"), std::to_string(c.coins));
    }
}

// Each path a player can take from the panel, after the one request.
enum class Path { Confirm, Close, ConfirmEarnVideos, ConfirmEarnClose };

struct SkipCase {
    const char* name;
    std::int64_t start;
    Path path;
    std::vector<bool> answers;
    std::int64_t coins;
    int videos;  // rewards paid before the skip panel came back
    bool earnOpen;
};

class SkipTable : public SkipPuzzle, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkipTable, EndsWithTheAnswerTheCoinsAndThePanelsOfItsRow) {
    const SkipCase& c = GetParam();
    startWith(c.start);
    ask();
    int videos = 0;
    if (c.path == Path::Close) {
        close();
    } else {
        confirm();
        // Exactly 25 is not short. A row that starts there is paid by the first confirm, so its
        // earn path does nothing more and ends like plain Confirm.
        const bool sentToEarn = c.start < CoinEconomy::REQUIRED_SKIP_PUZZLE_COINS;
        EXPECT_EQ(panelShown(), sentToEarn);
        EXPECT_EQ(mc().coins().selectedState,
                  sentToEarn ? ShellMc::SKIP_PUZZLE_EARN_COINS : ShellMc::JUST_EARN_COINS);
        if (sentToEarn && c.path == Path::ConfirmEarnVideos) {
            // A video adds 10, so a start at 0 needs three: 10, 20, 30. The limit of 5 ends the
            // loop if the panel never returns, and the ASSERT below then fails instead of the test
            // hanging.
            while (!skipShown() && videos < 5) {
                EXPECT_TRUE(panelShown()) << "the earn panel stays while the total is short";
                rewardVideo();
                ++videos;
                EXPECT_EQ(textOf("mcSkipPuzzleContainer.mcSkipPuzzle.txtCoins"),
                          std::to_string(mc().coins().totalCoins));
            }
            ASSERT_TRUE(skipShown());
            EXPECT_FALSE(panelShown()) << "the gain that covers the price closes the earn panel";
            EXPECT_EQ(skipPage(), 1);
            EXPECT_TRUE(c.answers.empty() || answers.empty()) << "no answer before the confirm";
            confirm();
        } else if (sentToEarn && c.path == Path::ConfirmEarnClose) {
            tap("mcEarnCoins.btnClose");
        }
    }
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(mc().coins().totalCoins, c.coins);
    EXPECT_EQ(file().get("tcoin"), Value(c.coins));
    EXPECT_EQ(videos, c.videos);
    EXPECT_FALSE(skipShown());
    EXPECT_EQ(panelShown(), c.earnOpen);
}

// The final total is start + 10 * videos, less 25 when the skip is paid. From 10: 20 is short, 30
// covers, and 30 - 25 leaves 5 after two videos. From 24: 34 - 25 leaves 9 after one. A short
// total that is not topped up gets no answer from a confirm, while closing the skip panel answers
// false at any of these totals.
const SkipCase kSkipCases[] = {
    {"from25_confirm", 25, Path::Confirm, {true}, 0, 0, false},
    {"from24_confirm", 24, Path::Confirm, {}, 24, 0, true},
    {"from10_confirm", 10, Path::Confirm, {}, 10, 0, true},
    {"from0_confirm", 0, Path::Confirm, {}, 0, 0, true},
    {"from25_close", 25, Path::Close, {false}, 25, 0, false},
    {"from24_close", 24, Path::Close, {false}, 24, 0, false},
    {"from10_close", 10, Path::Close, {false}, 10, 0, false},
    {"from0_close", 0, Path::Close, {false}, 0, 0, false},
    {"from25_confirmEarnVideos", 25, Path::ConfirmEarnVideos, {true}, 0, 0, false},
    {"from24_confirmEarnVideos", 24, Path::ConfirmEarnVideos, {true}, 9, 1, false},
    {"from10_confirmEarnVideos", 10, Path::ConfirmEarnVideos, {true}, 5, 2, false},
    {"from0_confirmEarnVideos", 0, Path::ConfirmEarnVideos, {true}, 5, 3, false},
    {"from25_confirmEarnClose", 25, Path::ConfirmEarnClose, {true}, 0, 0, false},
    {"from24_confirmEarnClose", 24, Path::ConfirmEarnClose, {}, 24, 0, false},
    {"from10_confirmEarnClose", 10, Path::ConfirmEarnClose, {}, 10, 0, false},
    {"from0_confirmEarnClose", 0, Path::ConfirmEarnClose, {}, 0, 0, false},
};

// The row's name becomes the end of the test's name, so names in the table must be unique and use
// just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(StartTotalsAndPaths, SkipTable, ::testing::ValuesIn(kSkipCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SkipPuzzle, OneVideoFromTenLeavesTheEarnPanelOpenAndClosingItLeavesBothClosed) {
    startWith(10);
    ask();
    confirm();
    rewardVideo();
    EXPECT_EQ(mc().coins().totalCoins, 20);
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(skipShown());
    tap("mcEarnCoins.btnClose");
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(skipShown());
    EXPECT_TRUE(answers.empty());
}

TEST_F(SkipPuzzle, ALateGainAfterTheEarnPanelWasClosedShortBringsTheSkipPanelBack) {
    startWith(20);
    ask();
    confirm();
    // Closing the earn panel hides it but keeps the request. The next gain takes 20 to 30, which
    // covers the price, and the confirm leaves 5.
    tap("mcEarnCoins.btnClose");
    ASSERT_FALSE(skipShown());
    rewardVideo();
    EXPECT_TRUE(skipShown());
    EXPECT_EQ(skipPage(), 1);
    confirm();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(mc().coins().totalCoins, 5);
}

TEST_F(SkipPuzzle, ASkipIsAnsweredOnceAndALaterGainNeitherReopensNorCharges) {
    startWith(15);
    ask();
    confirm();
    rewardVideo();
    confirm();
    ASSERT_EQ(answers, std::vector<bool>{true});
    ASSERT_EQ(mc().coins().totalCoins, 0);
    ASSERT_EQ(mc().coins().selectedState, ShellMc::SKIP_PUZZLE_EARN_COINS) << "the state is kept";
    // The skip took 15 + 10 = 25 down to 0. Three gains reach 30, past the price again, while
    // selectedState still says skip, so the panel's return has to hang on an unanswered request
    // and not on the state alone.
    for (int i = 0; i < 3; ++i) rewardVideo();
    EXPECT_FALSE(skipShown());
    EXPECT_EQ(mc().coins().totalCoins, 30);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(SkipPuzzle, AClosedSkipIsNotReopenedByALaterGain) {
    startWith(10);
    ask();
    confirm();
    tap("mcEarnCoins.btnClose");
    // The first request is still waiting when this one takes its place; the close then answers
    // once, with false. The three gains lift 10 to 40, but no request is left to bring the panel
    // back.
    mc().deductSkipPuzzleCoins(Value(0), Value(0), [this](bool paid) { answers.push_back(paid); });
    close();
    ASSERT_EQ(answers, std::vector<bool>{false});
    for (int i = 0; i < 3; ++i) rewardVideo();
    EXPECT_FALSE(skipShown());
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(mc().coins().totalCoins, 40);
}

TEST_F(SkipPuzzle, ARequestWhoseLevelHasGoneIsDroppedNeverCalled) {
    startWith(10);
    ask();
    confirm();
    tap("mcEarnCoins.btnClose");
    leaveLevel(level);
    // 10 + 20 = 30 covers the price, so it is the missing level, not a short total, that keeps the
    // panel hidden.
    for (int i = 0; i < 2; ++i) rewardVideo();
    EXPECT_FALSE(skipShown());
    auto next = hostLevel();
    rewardVideo();
    EXPECT_FALSE(skipShown()) << "another level is not the one that asked";
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(mc().coins().totalCoins, 40) << "nothing was charged";
}

TEST_F(SkipPuzzle, APanelLeftOpenByALevelThatHasGoneClosesWithoutAnswering) {
    startWith(30);
    ask();
    leaveLevel(level);
    // The total of 30 would pay for the skip, so this confirm shows that a panel without its level
    // charges nothing and still hides its container.
    confirm();
    EXPECT_FALSE(skipShown());
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(mc().coins().totalCoins, 30);
}

TEST_F(SkipPuzzle, TheSecondOfTwoRequestsReplacesTheFirstCallback) {
    startWith(30);
    std::vector<int> called;
    mc().deductSkipPuzzleCoins(Value(0), Value(0), [&](bool) { called.push_back(1); });
    mc().deductSkipPuzzleCoins(Value(0), Value(0), [&](bool) { called.push_back(2); });
    close();
    EXPECT_EQ(called, std::vector<int>{2});
    EXPECT_EQ(mc().coins().totalCoins, 30);
}

TEST_F(SkipPuzzle, ThePanelIsLookedUpOnTheContainersCurrentFrame) {
    startWith(30);
    engine::Clip& container = clip("mcSkipPuzzleContainer");
    engine::DisplayObject* first = &robot.get("shell.mcSkipPuzzleContainer.mcSkipPuzzle");
    // The same path now gives another object, because frame 2 of the container holds its own
    // mcSkipPuzzle. A panel found at the start would be the one of frame 1, so the request must
    // look it up again.
    container.gotoAndStop(2);
    engine::DisplayObject* second = &robot.get("shell.mcSkipPuzzleContainer.mcSkipPuzzle");
    ASSERT_NE(first, second) << "each frame has its own panel";
    ask();
    EXPECT_EQ(mc().coins().mcSkipPuzzle.lock().get(), second);
    EXPECT_EQ(textOf("mcSkipPuzzleContainer.mcSkipPuzzle.txtCoins"), "30");
    confirm();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(mc().coins().totalCoins, 5);
}

TEST_F(SkipPuzzle, TheShareRewardInTheSkipStateCoversThePriceAndBringsTheSkipPanelBack) {
    startWith(0);
    ask();
    confirm();
    mc().doFacebookAction();
    // The share pays 50, so this one reward passes 25 and the earn panel gives way to the skip
    // panel.
    EXPECT_EQ(mc().coins().totalCoins, 50);
    EXPECT_TRUE(skipShown());
    EXPECT_EQ(skipPage(), 1);
    EXPECT_FALSE(panelShown());
    close();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(mc().coins().totalCoins, 50) << "closing takes nothing";
}

TEST_F(SkipPuzzle, AGiftInTheSkipStateCoversThePriceAndBringsTheSkipPanelBack) {
    startWith(0);
    ask();
    confirm();
    tap("mcEarnCoins.mcGiftBox");
    // The gift is opened in steps: the tap, the answer with the time, then the opening. After them
    // the total is 100, and the skip leaves 100 - 25 = 75.
    answerTime(1800000000);
    playOpening();
    EXPECT_EQ(mc().coins().totalCoins, 100);
    EXPECT_TRUE(skipShown());
    EXPECT_FALSE(panelShown());
    confirm();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(mc().coins().totalCoins, 75);
}

}  // namespace
}  // namespace shell::testing
