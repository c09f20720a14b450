// The gift box and the time service: the draw table, the openings with and without the
// service, the checks, the popups, and the answers that must not count (against the fake and
// against a real server on the loopback).
#include "shell/gift_box.h"

#include <limits>

#include "engine/net/curl_web_requests.h"
#include "engine/net/testing/loopback_server.h"
#include "shell/coin_harness.h"
#include "shell/time_answer.h"

namespace shell::testing {
namespace {

using engine::Value;

// The reference time in seconds; stored times and answers are built from it by adding kDay or a
// few seconds.
constexpr std::int64_t kT = 1800000000;

// Tests both ends of each band of the table, where an off-by-one would show: roll 70 still gives
// 100 coins, roll 71 already gives 110.
TEST(GiftDraw, TheTableGivesEachRollItsAmountAndPictureAtEveryBoundary) {
    const struct {
        int roll;
        int coins;
        int picture;
    } kRows[] = {{1, 100, 1},  {70, 100, 1}, {71, 110, 2}, {77, 110, 2}, {78, 120, 3},
                 {83, 120, 3}, {84, 130, 4}, {90, 130, 4}, {91, 140, 5}, {95, 140, 5},
                 {96, 145, 6}, {98, 145, 6}, {99, 150, 7}, {100, 150, 7}};
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.roll);
        const GiftDraw gift = giftForRoll(row.roll);
        EXPECT_EQ(gift.coins, row.coins);
        EXPECT_EQ(gift.picture, row.picture);
    }
}

TEST(GiftDraw, AUniformNumberBecomesAWholeRollFromOneToAHundred) {
    const struct {
        double uniform;
        int roll;
    } kRows[] = {{0.0, 1},   {0.0099, 1},      {0.01, 2},  {0.6999, 70}, {0.70, 71},
                 {0.98, 99}, {0.9999999, 100}, {1.0, 100}, {-0.5, 1}};
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.uniform);
        EXPECT_EQ(giftRoll(row.uniform), row.roll);
    }
}

class GiftBox : public CoinHarness {
protected:
    // A test that needs a stored record, or its own random numbers or web back end, sets them up
    // before this call, because it starts the shell.
    void openPanelOnSeries() {
        start();
        toSeriesScreen();
        openPanel();
    }
    void pressBox() { tap("mcEarnCoins.mcGiftBox"); }
};

// Follows one gift from the press to the booking: the answer stores the time and draws the gift,
// frame 72 shows the amount, frame 153 pays it, and the refresh that follows sends a new check.
TEST_F(GiftBox, AnOnlineOpeningStoresTheAnswerShowsTheAmountAndBooksTheDraw) {
    random = engine::FakeRandom({0.985});  // roll 99: 150 coins, picture 7
    openPanelOnSeries();
    pressBox();
    EXPECT_TRUE(shown("LoaderAnim"));
    answerTime(kT);
    EXPECT_FALSE(shown("LoaderAnim"));
    EXPECT_EQ(file().get("numLastGiftOpenTime"), Value(kT));
    EXPECT_EQ(boxFrame(), 3);
    EXPECT_TRUE(mc().coins().isGiftBoxAvaiable) << "an online opening is booked at its end";
    EXPECT_EQ(mc().coins().randNo1, 150);
    EXPECT_EQ(mc().coins().GetId, 7);

    // The animation already stands on frame 2 here, so 69 ticks bring it to 71, the last frame
    // before the amount is chosen. Until then coinNo stays on its first picture.
    robot.ticks(69);
    EXPECT_EQ(frameOf("mcEarnCoins.mcGiftBox.mcGiftBox"), 71);
    EXPECT_EQ(frameOf("mcEarnCoins.mcGiftBox.mcGiftBox.coinNo"), 1);
    robot.ticks(1);
    EXPECT_EQ(frameOf("mcEarnCoins.mcGiftBox.mcGiftBox"), 72);
    EXPECT_EQ(frameOf("mcEarnCoins.mcGiftBox.mcGiftBox.coinNo"), 7) << "frame 72 shows the amount";
    // 80 ticks lead from frame 72 to 152, one short of the booking, so the total must still be 0.
    robot.ticks(80);
    EXPECT_EQ(frameOf("mcEarnCoins.mcGiftBox.mcGiftBox"), 152);
    EXPECT_EQ(mc().coins().totalCoins, 0);
    robot.ticks(1);
    EXPECT_EQ(mc().coins().totalCoins, 150) << "frame 153 books the draw";
    EXPECT_EQ(boxFrame(), 2);
    EXPECT_EQ(file().get("tcoin"), Value(150));
    EXPECT_EQ(file().get("isGiftBoxAvaiable"), Value(false));
    // The booking clears the flag before it calls checkALLOffers, and an unavailable gift makes
    // that refresh ask for the time.
    ASSERT_EQ(timeRequests().size(), 2u) << "the refresh after the booking checks again";
    answerTime(kT + 30);
    EXPECT_EQ(boxFrame(), 2) << "less than a day has passed";
}

// A failed request during an opening does not refuse the gift. With no earlier opening on record,
// the stored time becomes 1505280714, which equals the reset value of offlineseverTime,
// 1505194314, plus 86400 seconds.
TEST_F(GiftBox, AnOfflineOpeningNeverOpenedBeforeRecordsTheBaseTimeAndStillGivesTheGift) {
    openPanelOnSeries();
    pressBox();
    failTime();
    EXPECT_EQ(boxFrame(), 3);
    EXPECT_FALSE(shown("mcEarnCoins.mcSeverNotConnect")) << "no message for an opening";
    // Unlike an online opening, an offline one clears the stored flag at once, before the
    // animation has paid the coins.
    EXPECT_EQ(file().get("isGiftBoxAvaiable"), Value(false));
    EXPECT_EQ(file().get("numLastGiftOpenTime"), Value(1505280714));
    playOpening();
    EXPECT_EQ(mc().coins().totalCoins, 100);
    // This failure belongs to the check sent after the booking, not to an opening, so this time
    // the popup appears.
    failTime();
    EXPECT_TRUE(shown("mcEarnCoins.mcSeverNotConnect")) << "the check after the booking fails";
}

// The offline opening counts as made one day after the stored one, so the next gift is due at kT +
// 2 * kDay and not a second earlier.
TEST_F(GiftBox, AnOfflineOpeningAfterAnOnlineOneMovesTheStoredTimeOnByADay) {
    putRecord(0, true, kT);
    openPanelOnSeries();
    pressBox();
    failTime();
    EXPECT_EQ(file().get("numLastGiftOpenTime"), Value(kT + kDay));
    playOpening();
    answerTime(kT + 2 * kDay - 1);
    EXPECT_EQ(boxFrame(), 2);
    // The first answer has used up its request and the panel is still open, so the test asks for a
    // new check itself.
    mc().checkGiftBoxEnable();
    answerTime(kT + 2 * kDay);
    EXPECT_EQ(boxFrame(), 1);
}

// The stored time and the server's answer both come from outside: times too far apart for 64
// bits compare as the longest of waits instead of wrapping round.
TEST_F(GiftBox, TimesTooFarApartForSixtyFourBitsStillCompareWithoutWrapping) {
    putRecord(0, false, -9000000000000000000);
    openPanelOnSeries();
    // The difference is 18000000000000000000, beyond the 64-bit maximum of about 9.22e18. Held at
    // the maximum it exceeds a day and the gift is ready; wrapped, it would be negative and the
    // box would stay on frame 2.
    answerTime(9000000000000000000);
    EXPECT_EQ(boxFrame(), 1);
}

// The stored time is 10 below the maximum, so adding a day would overflow; the result is held at
// the maximum.
TEST_F(GiftBox, AnOfflineOpeningAtTheEndOfTimeStaysThere) {
    constexpr std::int64_t kLast = std::numeric_limits<std::int64_t>::max() - 10;
    putRecord(0, true, kLast);
    openPanelOnSeries();
    pressBox();
    failTime();
    EXPECT_EQ(file().get("numLastGiftOpenTime"), Value(std::numeric_limits<std::int64_t>::max()));
}

TEST_F(GiftBox, ACheckMakesTheGiftReadyOnceADayHasPassed) {
    putRecord(0, false, kT);
    openPanelOnSeries();
    // One second short: 86399 is less than the 1440 * 60 = 86400 seconds that checkWaitTimeEnded
    // asks for.
    answerTime(kT + kDay - 1);
    EXPECT_EQ(boxFrame(), 2);
    EXPECT_FALSE(mc().coins().isGiftBoxAvaiable);
    // Closing and opening again sends a fresh check, since the first one has been answered.
    tap("mcEarnCoins.btnClose");
    openPanel();
    // Counted after the opening's own write, so the one write expected below is that of
    // giftAvailable.
    const int writesBefore = writes();
    answerTime(kT + kDay);
    EXPECT_EQ(boxFrame(), 1);
    EXPECT_TRUE(mc().coins().isGiftBoxAvaiable);
    EXPECT_EQ(writes(), writesBefore + 1);
    EXPECT_EQ(file().get("isGiftBoxAvaiable"), Value(true));
}

// An unreadable answer counts as time 0 but still opens the gift. The next check then measures the
// wait from 0, which is far more than a day, so the box is ready again at once.
TEST_F(GiftBox, AnOpeningThatReadZeroMakesTheNextCheckFindTheGiftDue) {
    openPanelOnSeries();
    pressBox();
    answerTimeWith("not a time");
    EXPECT_EQ(file().get("numLastGiftOpenTime"), Value(0));
    playOpening();
    answerTime(kT);
    EXPECT_EQ(boxFrame(), 1);
}

// Each failure and each reconnect is a full round: the request goes out, the busy animation runs,
// and the popup stays visible all along because neither a new request nor a good answer hides it.
TEST_F(GiftBox, AFailedCheckShowsTheServerPopupAndReconnectAsksAgain) {
    putRecord(0, false, kT);
    openPanelOnSeries();
    failTime();
    EXPECT_TRUE(shown("mcEarnCoins.mcSeverNotConnect"));
    tap("mcEarnCoins.mcSeverNotConnect.reconnectBtn");
    EXPECT_TRUE(shown("LoaderAnim"));
    ASSERT_EQ(timeRequests().size(), 2u);
    EXPECT_TRUE(mc().coins().isCheckingTime);
    failTime();
    EXPECT_TRUE(shown("mcEarnCoins.mcSeverNotConnect"));
    tap("mcEarnCoins.mcSeverNotConnect.reconnectBtn");
    answerTime(kT + kDay);
    EXPECT_FALSE(shown("LoaderAnim"));
    EXPECT_EQ(boxFrame(), 1);
    EXPECT_TRUE(shown("mcEarnCoins.mcSeverNotConnect")) << "the player closes it";
}

TEST_F(GiftBox, PressesWhileTheOpeningWaitsForTheServiceStartNoSecondOpening) {
    openPanelOnSeries();
    pressBox();
    pressBox();  // the busy animation is over the panel now
    // Calls the action directly because the busy animation now takes the presses; this way it is
    // openingPending that has to refuse the second opening.
    mc().coins().doGiftBoxAction();
    mc().coins().doGiftBoxAction();
    EXPECT_EQ(timeRequests().size(), 1u);
    answerTime(kT);
    EXPECT_EQ(boxFrame(), 3);
    pressBox();
    EXPECT_EQ(timeRequests().size(), 1u) << "a press on the opening box does nothing";
}

// An unavailable gift never reaches doGiftBoxAction, so the pending check plays no part: the press
// only shows the popup, and the one request is that of the panel's opening.
TEST_F(GiftBox, APressWhileOnlyACheckWaitsStillShowsTheNoGiftPopup) {
    putRecord(0, false, kT);
    openPanelOnSeries();
    ASSERT_EQ(timeRequests().size(), 1u);
    pressBox();
    EXPECT_TRUE(shown("mcEarnCoins.mcGiftNotFound"));
    EXPECT_EQ(timeRequests().size(), 1u);
}

// A newer request replaces the opening that was waiting. The old one must then have no effect, and
// the gift must stay available, since nothing was drawn or paid for it.
TEST_F(GiftBox, AnAnswerToAReplacedRequestIsDropped) {
    putRecord(0, true, kT);
    openPanelOnSeries();
    pressBox();
    const engine::RequestId opening = lastTimeRequest();
    mc().checkGiftBoxEnable();  // the reconnect button, say
    const engine::RequestId check = lastTimeRequest();
    ASSERT_NE(opening, check);
    EXPECT_TRUE(timeRequests().front().cancelled) << "the replaced request is stopped";
    // Delivers both a failure and an answer for the old request: the first would otherwise open
    // the gift offline, the second would store a time two days ahead.
    fakeWeb.fail(opening, engine::RequestError{"late", 0});
    fakeWeb.answer(opening, std::to_string(kT + 2 * kDay));
    robot.ticks(1);
    EXPECT_EQ(mc().coins().numLastGiftOpenTime, kT) << "neither the late failure nor answer counts";
    EXPECT_EQ(boxFrame(), 1);
    EXPECT_TRUE(mc().coins().isGiftBoxAvaiable);
    EXPECT_FALSE(shown("mcEarnCoins.mcSeverNotConnect"));
    // Only 30 seconds have passed since the stored time, but the gift was already available and a
    // check that finds too short a wait does not take it away.
    answerTime(kT + 30);
    EXPECT_FALSE(shown("LoaderAnim"));
    pressBox();
    EXPECT_EQ(timeRequests().size(), 3u) << "the box opens as if never pressed";
}

// A back end that still answers requests it was asked to cancel.
class StubbornWebRequests : public engine::FakeWebRequests {
public:
    using FakeWebRequests::FakeWebRequests;
    // Doing nothing here lets the old answer through, so the shell itself has to recognise and
    // drop it.
    void cancel(engine::RequestId) override {}
};

TEST_F(GiftBox, AnAnswerToAReplacedRequestIsDroppedEvenWhenTheBackEndStillDeliversIt) {
    StubbornWebRequests stubborn(robot.scheduler().queue());
    // Set before the shell starts. The requests then go to this back end and not to fakeWeb, which
    // is why the test takes its ids from stubborn.
    web = &stubborn;
    putRecord(0, true, kT);
    openPanelOnSeries();
    pressBox();
    const engine::RequestId opening = stubborn.requests().back().id;
    EXPECT_EQ(stubborn.requests().back().options.maxBytes, kMaxTimeAnswerBytes)
        << "a long answer is cut off while it comes";
    mc().checkGiftBoxEnable();
    stubborn.answer(opening, std::to_string(kT + 2 * kDay));
    stubborn.fail(opening, engine::RequestError{"late", 0});
    robot.ticks(1);
    EXPECT_EQ(mc().coins().numLastGiftOpenTime, kT);
    EXPECT_EQ(boxFrame(), 1);
    EXPECT_FALSE(shown("mcEarnCoins.mcSeverNotConnect"));
    stubborn.answer(stubborn.requests().back().id, std::to_string(kT + 30));
    robot.ticks(1);
    EXPECT_EQ(mc().coins().numCurrentTime, kT + 30) << "the newest request is still answered";
}

// Entering the series screen again clears isGiftOpenTime while the request is still under way. The
// answer is then stored as the current time, but no opening is left for it to complete.
TEST_F(GiftBox, AnAnswerAfterTheSeriesScreenWasEnteredAgainChangesNothing) {
    openPanelOnSeries();
    pressBox();
    mc().gotoAndStop("g2");
    mc().gotoAndStop("levelselect");
    EXPECT_FALSE(mc().coins().isGiftOpenTime);
    answerTime(kT);
    EXPECT_EQ(mc().coins().numLastGiftOpenTime, 0);
    EXPECT_EQ(boxFrame(), 1);
    EXPECT_EQ(mc().coins().numCurrentTime, kT);
}

// Offline, the flag is already false while the box still opens. If the refresh moved the box to
// frame 2, the animation would be cut off before frame 153 and its coins would be lost.
TEST_F(GiftBox, ReopeningThePanelDuringAnOfflineOpeningLeavesTheOpeningToBookItsCoins) {
    openPanelOnSeries();
    pressBox();
    failTime();
    robot.ticks(20);
    tap("mcEarnCoins.btnClose");
    openPanel();
    EXPECT_EQ(boxFrame(), 3);
    EXPECT_EQ(timeRequests().size(), 1u) << "no check while the box opens";
    // The same rule seen from the other side: a gift reported ready must not turn the opening box
    // back to frame 1.
    mc().coins().giftAvailable();
    EXPECT_EQ(boxFrame(), 3);
    playOpening();
    EXPECT_EQ(mc().coins().totalCoins, 100);
    EXPECT_EQ(file().get("tcoin"), Value(100));
}

TEST_F(GiftBox, TheSeriesScreenResetsTheTimeFields) {
    start();
    // The fields are spoiled between the start and the series screen, so the values checked below
    // can only come from that screen's reset.
    mc().coins().offlineseverTime = 1;
    mc().coins().totalWaitTime = 1;
    mc().coins().isCheckingTime = mc().coins().isGiftOpenTime = true;
    mc().coins().GetId = 4;
    toSeriesScreen();
    EXPECT_EQ(mc().coins().offlineseverTime, 1505194314);
    EXPECT_EQ(mc().coins().totalWaitTime, 1440);
    EXPECT_FALSE(mc().coins().isCheckingTime);
    EXPECT_FALSE(mc().coins().isGiftOpenTime);
    EXPECT_EQ(mc().coins().GetId, 0);
}

// The same shell against a real time server on the loopback.
class GiftBoxOnTheLoopback : public CoinHarness {
protected:
    // The back end and the host are replaced before a test body runs, and so before the shell
    // starts.
    GiftBoxOnTheLoopback() {
        web = &curl;
        settings.timeHost = server.url("/");
    }
    void answerWith(engine::testing::ScriptedAnswer answer) {
        server.script("/games/GetDate1.php", std::move(answer));
    }

    // Members are destroyed in reverse order, so curl goes first, while the server still exists.
    engine::testing::LoopbackServer server;
    engine::CurlWebRequests curl{robot.scheduler().queue()};
};

TEST_F(GiftBoxOnTheLoopback, AnOnlineOpeningSendsTheClockInMillisecondsAndBooksTheGift) {
    answerWith(engine::testing::reply(std::to_string(kT)));
    // 0.72 * 100 gives 72, plus 1 is roll 73, which lies in the band from 71 to 77.
    random = engine::FakeRandom({0.72});  // roll 73: 110 coins
    start();
    toSeriesScreen();
    openPanel();
    tap("mcEarnCoins.mcGiftBox");
    // The answer arrives over a real connection at no fixed tick, so the test waits for the result
    // instead of counting ticks.
    ASSERT_TRUE(runUntil([&] { return boxFrame() == 3; }));
    const auto asked = server.requests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].params.at("id"), std::to_string(clock.wallMs()));
    EXPECT_EQ(file().get("numLastGiftOpenTime"), Value(kT));
    playOpening();
    EXPECT_EQ(mc().coins().totalCoins, 110);
    EXPECT_EQ(file().get("tcoin"), Value(110));
    // The check after the booking gets the same kT again, a wait of 0 seconds, so the gift stays
    // unavailable.
    ASSERT_TRUE(runUntil([&] { return server.requests().size() == 2; }));
    EXPECT_FALSE(mc().coins().isGiftBoxAvaiable);
}

// A refused connection has to take the same offline path as the fake's failure, with the same
// stored time.
TEST_F(GiftBoxOnTheLoopback, AnUnreachableServiceOpensTheGiftOffline) {
    engine::testing::RefusingPort refusing;
    settings.timeHost = "http://127.0.0.1:" + std::to_string(refusing.port()) + "/";
    start();
    toSeriesScreen();
    openPanel();
    tap("mcEarnCoins.mcGiftBox");
    ASSERT_TRUE(runUntil([&] { return boxFrame() == 3; }));
    EXPECT_EQ(file().get("numLastGiftOpenTime"), Value(1505280714));
    playOpening();
    EXPECT_EQ(mc().coins().totalCoins, 100);
}

TEST_F(GiftBoxOnTheLoopback, ACheckFindsTheDayPassed) {
    answerWith(engine::testing::reply(std::to_string(kT + kDay)));
    putRecord(0, false, kT);
    start();
    toSeriesScreen();
    openPanel();
    ASSERT_TRUE(runUntil([&] { return boxFrame() == 1; }));
    EXPECT_EQ(file().get("isGiftBoxAvaiable"), Value(true));
}

// The body alone would make the gift due, as it is a full day after the record. The box on frame 2
// and a numCurrentTime of 0 show that it was not read.
TEST_F(GiftBoxOnTheLoopback, AFailingStatusOnACheckIsAFailureNotAnAnswer) {
    for (int status : {404, 500, 503}) {
        SCOPED_TRACE(status);
        answerWith(engine::testing::reply(std::to_string(kT + kDay)).withStatus(status));
        // Written again for each status, and followed by a restart, so that no pass inherits the
        // popup or the flags of the one before.
        putRecord(0, false, kT);
        restart();
        toSeriesScreen();
        openPanel();
        ASSERT_TRUE(runUntil([&] { return shown("mcEarnCoins.mcSeverNotConnect"); }));
        EXPECT_EQ(boxFrame(), 2);
        EXPECT_EQ(mc().coins().numCurrentTime, 0);
    }
}

TEST_F(GiftBoxOnTheLoopback, AFailingStatusOnAnOpeningOpensTheGiftOffline) {
    answerWith(engine::testing::reply(std::to_string(kT)).withStatus(500));
    putRecord(0, true, kT - kDay);
    start();
    toSeriesScreen();
    openPanel();
    tap("mcEarnCoins.mcGiftBox");
    ASSERT_TRUE(runUntil([&] { return boxFrame() == 3; }));
    EXPECT_EQ(file().get("numLastGiftOpenTime"), Value(kT)) << "the stored time plus a day";
}

// For a check the failure brings only the popup: the box stays on frame 2 and no gift is opened.
TEST_F(GiftBoxOnTheLoopback, AnUnreachableServiceOnACheckShowsThePopup) {
    engine::testing::RefusingPort refusing;
    settings.timeHost = "http://127.0.0.1:" + std::to_string(refusing.port()) + "/";
    putRecord(0, false, kT);
    start();
    toSeriesScreen();
    openPanel();
    ASSERT_TRUE(runUntil([&] { return shown("mcEarnCoins.mcSeverNotConnect"); }));
    EXPECT_EQ(boxFrame(), 2);
}

}  // namespace
}  // namespace shell::testing
