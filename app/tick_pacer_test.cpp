/*
 * Drives TickPacer with hand-picked times instead of a real clock, so the results are exact. The
 * cases cover the rounding of tick times, agreement between untilNext() and due(), and catching up
 * with and without drops.
 */
#include "app/tick_pacer.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(TickPacer, TicksFallDueThirtyTimesASecond) {
    TickPacer pacer(1000, 30);
    EXPECT_EQ(pacer.due(1000), 0);
    // Tick 1 falls 33.33 ms after the start and is rounded up: (1000 + 29) / 30 = 34. At 33 ms, 33
    // * 30 / 1000 is still 0.
    EXPECT_EQ(pacer.untilNext(1000), 34);
    EXPECT_EQ(pacer.due(1033), 0);
    EXPECT_EQ(pacer.due(1034), 1);
    EXPECT_EQ(pacer.due(1034), 0);  // counted once
    int total = 1;
    for (std::int64_t t = 1035; t <= 2000; ++t) total += pacer.due(t);
    EXPECT_EQ(total, 30);
}

TEST(TickPacer, WakingWhenTheNextTickIsSaidToFallDueFindsItDue) {
    for (const int rate : {30, 24, 60, 7}) {
        SCOPED_TRACE(rate);
        TickPacer pacer(0, rate);
        std::int64_t now = 0;
        for (int k = 1; k <= 3 * rate; ++k) {
            const std::int64_t wait = pacer.untilNext(now);
            ASSERT_GT(wait, 0);
            EXPECT_EQ(pacer.due(now + wait - 1), 0) << "not a millisecond early";
            now += wait;
            ASSERT_EQ(pacer.due(now), 1) << "tick " << k << " at " << now;
        }
        // Each tick time is computed from the start, so rounding does not add up: tick 3 * rate
        // lands on 3000 exactly, even at 7 a second.
        EXPECT_EQ(now, 3000);
    }
}

TEST(TickPacer, ALagRunsSeveralTicksBeforeTheNextDraw) {
    TickPacer pacer(0, 30);
    EXPECT_EQ(pacer.due(200), 6);  // 200 ms late: six ticks, none skipped
    EXPECT_EQ(pacer.dropped(), 0u);
    EXPECT_EQ(pacer.due(234), 1);
}

TEST(TickPacer, ALongStallIsBoundedAndTheBacklogDropped) {
    TickPacer pacer(0, 30);
    EXPECT_EQ(pacer.due(5000), TickPacer::kMaxCatchUp);
    // 5000 ms at 30 a second is 150 ticks: 10 run and 140 are dropped. All 150 count as done, so
    // 5034 ms brings just tick 151.
    EXPECT_EQ(pacer.dropped(), 150u - TickPacer::kMaxCatchUp);
    EXPECT_EQ(pacer.due(5000), 0);  // no spinning afterwards
    EXPECT_EQ(pacer.due(5034), 1);
}

}  // namespace
}  // namespace app
