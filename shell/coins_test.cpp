// The coin total and the earn-coins panel: openings, the offers and their rewards, the press
// dispatch and the panel's popups.
#include <limits>

#include "shell/coin_harness.h"

namespace shell::testing {
namespace {

using engine::Value;

// Openings here go through earnCoins: the offers are refreshed from their flags first, then
// updateCoins writes the total into the panel and the file.
class EarnCoins : public CoinHarness {};

// With the gift available, checkALLOffers puts the box on frame 1 and skips checkGiftBoxEnable, so
// no time request goes out. The single write comes from updateCoins at the end of the opening.
TEST_F(EarnCoins, ANewInstallationShowsTheGiftReadyAndSendsNoCheck) {
    start();
    toSeriesScreen();
    EXPECT_FALSE(panelShown()) << "hidden until its first opening";
    const int writesBefore = writes();
    openPanel();
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(boxFrame(), 1);
    EXPECT_TRUE(timeRequests().empty());
    EXPECT_EQ(writes(), writesBefore + 1) << "every opening writes the file";
}

// The false in the record marks the gift as not available, so checkALLOffers asks the time service
// on each opening. No request is answered here, which keeps the box on frame 2 throughout.
TEST_F(EarnCoins, EveryOpeningWritesTheFileAndSendsOneCheckWhileTheBoxIsUnavailable) {
    putRecord(7, false, 1700000000);
    start();
    toSeriesScreen();
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        // Read afresh on each pass, because the close button at the end of the pass also writes
        // the file, through checkYouHaveEnoughCoins and updateCoins.
        const int writesBefore = writes();
        openPanel();
        EXPECT_EQ(writes(), writesBefore + 1);
        ASSERT_EQ(timeRequests().size(), static_cast<std::size_t>(opening));
        EXPECT_EQ(boxFrame(), 2);
        EXPECT_EQ(textOf("mcEarnCoins.txtCoins"), "7");
        tap("mcEarnCoins.btnClose");
        EXPECT_FALSE(panelShown());
    }
    EXPECT_EQ(timeRequests().back().url,
              settings.timeHost + "games/GetDate1.php?id=" + std::to_string(clock.wallMs()));
    // 1 << 32 milliseconds is only about 50 days, so an id cut to 32 bits could not hold a
    // present-day wall clock.
    EXPECT_GT(clock.wallMs(), std::int64_t{1} << 32) << "the id is milliseconds, past 32 bits";
}

// Presses and rewards are independent: a press only asks for an advert, and WatchVideoSuccess
// pays. Two presses and four rewards therefore give 4 x 10 = 40 coins.
TEST_F(EarnCoins, TheVideoOfferAsksForAnAdvertAndEachRewardPaysTen) {
    start();
    toSeriesScreen();
    openPanel();
    tap("mcEarnCoins.mcWatchVideo");
    tap("mcEarnCoins.mcWatchVideo");
    EXPECT_EQ(adverts.log.count("showRewardedVideo"), 2u) << "every press, without any check";
    for (int reward = 1; reward <= 4; ++reward) {
        const int writesBefore = writes();
        rewardVideo();
        EXPECT_EQ(mc().coins().totalCoins, 10 * reward);
        EXPECT_EQ(writes(), writesBefore + 1);
    }
    // updateCoins fills the panel's text through its handle and the top bar's coinTxt through
    // CoinFun, so both must show the same total.
    EXPECT_EQ(textOf("mcEarnCoins.txtCoins"), "40");
    EXPECT_EQ(textOf("coinTxt"), "40");
    EXPECT_EQ(file().get("tcoin"), Value(40));
    // The panel was opened with JUST_EARN_COINS, so checkYouHaveEnoughCoins returns straight after
    // updateCoins and never reaches the branch that hides the panel.
    EXPECT_TRUE(panelShown()) << "a plain earning keeps the panel open";
}

// The stored total is 5 below the 64-bit maximum and a video adds 10. addCoins detects the
// overflow and clamps to the maximum, where a wrapped sum would become a huge negative total.
TEST_F(EarnCoins, AGainOnATotalAtTheTopOfSixtyFourBitsStaysAtTheTop) {
    constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
    putRecord(kTop - 5, false, 0);
    start();
    toSeriesScreen();
    openPanel();
    tap("mcEarnCoins.mcWatchVideo");
    rewardVideo();
    EXPECT_EQ(mc().coins().totalCoins, kTop);
    EXPECT_EQ(file().get("tcoin"), Value(kTop));
}

// The used-up state lives in isFacebookAvaiable, which is stored in the progress file, so the
// offer must stay closed within one run and in the next.
TEST_F(EarnCoins, TheSharePaysFiftyOnceThenTheOfferIsUsedUpAlsoAfterARestart) {
    social.signedIn = true;
    start();
    toSeriesScreen();
    openPanel();
    tap("mcEarnCoins.mcFBShare.btnFBShare");
    EXPECT_EQ(social.log.count("share"), 1u) << "a signed-in press opens the dialog";
    const int writesBefore = writes();
    mc().doFacebookAction();
    EXPECT_EQ(mc().coins().totalCoins, 50);
    // The first write stores the flag alone and the second comes from updateCoins. A stop between
    // the two costs the player the coins but cannot make the share pay twice.
    EXPECT_EQ(writes(), writesBefore + 2) << "the flag is written before the coins";
    EXPECT_EQ(file().get("isFacebookAvaiable"), Value(false));
    EXPECT_EQ(frameOf("mcEarnCoins.mcFBShare"), 2);

    mc().doFacebookAction();
    EXPECT_EQ(mc().coins().totalCoins, 50) << "a second finished dialog pays nothing";
    // This tap aims at the clip and not at btnFBShare. The clip itself is not among the controls
    // earnControlOf knows, so the press resolves to None.
    tap("mcEarnCoins.mcFBShare");
    EXPECT_EQ(social.log.count("share"), 1u) << "the used offer ignores presses";

    // After the restart the flag can only come from the file; frame 2 shows that it was read back
    // before the offers were refreshed.
    restart();
    toSeriesScreen();
    openPanel();
    EXPECT_EQ(frameOf("mcEarnCoins.mcFBShare"), 2);
    tap("mcEarnCoins.mcFBShare");
    EXPECT_EQ(social.log.count("share"), 1u);
    EXPECT_EQ(mc().coins().totalCoins, 50);
}

TEST_F(EarnCoins, ThePromotionButtonOpensThePromotionPage) {
    start();
    toSeriesScreen();
    openPanel();
    tap("mcEarnCoins.btnGetPromoCode");
    EXPECT_EQ(browser.opened, std::vector<std::string>{settings.promotionPage});
}

TEST_F(EarnCoins, ClosingHidesThePanelAndItStopsListening) {
    start();
    toSeriesScreen();
    openPanel();
    tap("mcEarnCoins.btnClose");
    EXPECT_FALSE(panelShown());
    // The listener is looked up by the same name that adding and removing use. A listener left
    // behind would keep a hidden panel reacting to presses.
    EXPECT_FALSE(robot.get("shell.mcEarnCoins")
                     .hasEventListener(engine::events::kMouseDown, "earnCoinsActivity"));
    EXPECT_EQ(mc().coins().selectedState, ShellMc::JUST_EARN_COINS);
}

// An available box has its mouse children enabled, so a press reports a picture inside it.
// earnControlOf has to climb the parents from there to reach mcGiftBox.
TEST_F(EarnCoins, APressOnAPictureInsideTheBoxCountsAsTheBox) {
    start();
    toSeriesScreen();
    openPanel();
    const engine::Point at = robot.centerOf("shell.mcEarnCoins.mcGiftBox");
    const engine::DisplayObject* reached = robot.tapAt(at);
    // Guards the test itself: if the press hit the box directly, the climb through the parents
    // would not be exercised.
    ASSERT_NE(reached, &robot.get("shell.mcEarnCoins.mcGiftBox")) << "the press lands inside";
    EXPECT_EQ(timeRequests().size(), 1u) << "the box's opening asked for the time";
    EXPECT_TRUE(mc().coins().isGiftOpenTime);
    EXPECT_TRUE(shown("LoaderAnim"));
}

// With the gift not available, the press on the box shows one popup and the failed check shows the
// other, so both are open at once and each close can be told apart.
TEST_F(EarnCoins, EachPopupsCloseButtonClosesOnlyThatPopup) {
    putRecord(0, false, 1700000000);
    start();
    toSeriesScreen();
    openPanel();
    tap("mcEarnCoins.mcGiftBox");
    EXPECT_TRUE(shown("mcEarnCoins.mcGiftNotFound"));
    failTime();
    EXPECT_TRUE(shown("mcEarnCoins.mcSeverNotConnect"));

    tap("mcEarnCoins.mcSeverNotConnect.btnClose");
    EXPECT_FALSE(shown("mcEarnCoins.mcSeverNotConnect"));
    EXPECT_TRUE(shown("mcEarnCoins.mcGiftNotFound"));
    EXPECT_TRUE(panelShown());
    tap("mcEarnCoins.mcGiftNotFound.btnClose");
    EXPECT_FALSE(shown("mcEarnCoins.mcGiftNotFound"));
    EXPECT_TRUE(panelShown()) << "the panel's own close button is another control";
}

// showCoinsPanel changes the visibility of the panel, not that of the popups inside it, so a popup
// keeps its own state while the panel is hidden.
TEST_F(EarnCoins, APopupLeftOpenShowsAgainWhenThePanelReopens) {
    putRecord(0, false, 1700000000);
    start();
    toSeriesScreen();
    openPanel();
    tap("mcEarnCoins.mcGiftBox");
    ASSERT_TRUE(shown("mcEarnCoins.mcGiftNotFound"));
    mc().coins().showCoinsPanel(false);
    openPanel();
    EXPECT_TRUE(shown("mcEarnCoins.mcGiftNotFound"));
}

TEST_F(EarnCoins, TheSeriesScreenTakesThePanelsPartsAndSelectsTheCaptionsLanguage) {
    start();
    toLanguageScreen();
    chooseLanguage(5);
    tap("Titlecontinue");
    EXPECT_EQ(mc().coins().txtCoins_EarnCoins.lock().get(),
              &robot.get("shell.mcEarnCoins.txtCoins"));
    // btnFBShare sits one level deeper than the other controls, inside mcFBShare, and is found by
    // a dotted path.
    EXPECT_EQ(mc().coins().btnFBShare.lock().get(),
              &robot.get("shell.mcEarnCoins.mcFBShare.btnFBShare"));
    EXPECT_EQ(mc().coins().mcGiftBox.lock().get(), &robot.get("shell.mcEarnCoins.mcGiftBox"));
    EXPECT_EQ(robot.label("shell.mcEarnCoins.dtxt"), mc().languge);
    EXPECT_EQ(robot.label("shell.mcEarnCoins.mcGiftNotFound.txt"), mc().languge);
    // Keeps the two label checks meaningful: they must hold for a chosen language other than
    // english.
    EXPECT_NE(mc().languge, "english");
}

// The handles are empty until takeEarnCoinPanel has run, so updateCoins must skip the panel's text
// and still store the total.
TEST_F(EarnCoins, UpdateCoinsBeforeTheSeriesScreenWritesButTouchesNoPanel) {
    putRecord(12, true, 0);
    start();
    EXPECT_FALSE(mc().coins().txtCoins_EarnCoins.lock());
    mc().coins().totalCoins = 13;
    const int writesBefore = writes();
    mc().updateCoins();
    EXPECT_EQ(writes(), writesBefore + 1);
    EXPECT_EQ(file().get("tcoin"), Value(13));
}

}  // namespace
}  // namespace shell::testing

namespace shell::testing {
namespace {

// The library against the coin economy's code: every part it looks for stands where it looks.
class CoinLibraryCheck : public CoinHarness {
protected:
    // Uses EXPECT so that one run names every absent part instead of stopping at the first.
    void expectParts(std::initializer_list<std::string> parts) {
        for (const std::string& part : parts) EXPECT_TRUE(robot.find(path(part))) << part;
    }
    // Checks that a caption has 20 frames and that the label of language n is on frame n, counting
    // from 1. The ASSERT leaves only this helper, so the caller goes on with its next caption.
    void expectCaption(const std::string& part) {
        ASSERT_TRUE(robot.find(path(part))) << part;
        const engine::Clip& caption = clip(part);
        EXPECT_EQ(caption.totalFrames(), 20) << part;
        for (std::size_t n = 1; n <= 20; ++n)
            EXPECT_EQ(caption.frameOf(mc().LanguageArray[n]), static_cast<int>(n)) << part;
    }
};

TEST_F(CoinLibraryCheck, ThePanelsPopupsAndTheGiftOpeningHaveEveryPartTheCodeUses) {
    start();
    toSeriesScreen();
    const std::string panel = "mcEarnCoins.";
    expectParts({panel + "txtCoins", panel + "btnClose", panel + "mcFBShare.btnFBShare",
                 panel + "mcWatchVideo", panel + "btnGetPromoCode", panel + "mcGiftBox",
                 panel + "mcGiftNotFound.btnClose", panel + "mcSeverNotConnect.reconnectBtn",
                 panel + "mcSeverNotConnect.btnClose"});
    // handleTo gives an empty handle for an object of another type, and updateCoins would then
    // skip the text without any message.
    EXPECT_NE(dynamic_cast<engine::TextField*>(robot.find(path(panel + "txtCoins"))), nullptr);
    EXPECT_EQ(clip(panel + "mcFBShare").totalFrames(), 2);
    EXPECT_EQ(clip(panel + "mcGiftBox").totalFrames(), 3);
    for (const char* caption : {"dtxt", "mcGiftNotFound.txt", "mcSeverNotConnect.txt",
                                "mcSeverNotConnect.dtxt1", "mcSeverNotConnect.reconnectBtn"})
        expectCaption(panel + caption);
    // The opening animation is looked up inside the box only after the box has been put on frame
    // 3, the frame that holds it.
    clip(panel + "mcGiftBox").gotoAndStop(3);
    const engine::Clip& opening = clip(panel + "mcGiftBox.mcGiftBox");
    EXPECT_EQ(opening.className(), "tfvgdchgcopy_220");
    // The coins are booked by the script on frame 153. A shorter animation would never reach it
    // and the gift would pay nothing.
    EXPECT_GE(opening.totalFrames(), 153);
    EXPECT_EQ(clip(panel + "mcGiftBox.mcGiftBox.coinNo").totalFrames(), 7);

    // Two container frames with two pages each make four combinations, and the same three controls
    // must exist in all of them.
    for (int frame : {1, 2}) {
        SCOPED_TRACE(frame);
        clip("mcSkipPuzzleContainer").gotoAndStop(frame);
        const std::string skip = "mcSkipPuzzleContainer.mcSkipPuzzle";
        for (int page : {1, 2}) {
            clip(skip).gotoAndStop(page);
            expectParts({skip + ".txtCoins", skip + ".btnConfirm", skip + ".btnClose"});
        }
        EXPECT_EQ(clip(skip).totalFrames(), 2);
    }
    EXPECT_EQ(clip("mcSkipPuzzleContainer").totalFrames(), 2);
}

}  // namespace
}  // namespace shell::testing
