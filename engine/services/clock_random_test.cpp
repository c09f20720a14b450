/*
 * Holds the system clock and generator to loose bounds, and the fakes to exact values.
 */
#include <gtest/gtest.h>

#include "engine/services/clock.h"
#include "engine/services/random_source.h"

namespace engine {
namespace {

TEST(Clock, TheSystemClockGivesMillisecondsSince1970AndSinceStart) {
    SystemClock clock;
    EXPECT_GT(clock.wallMs(), 1'600'000'000'000);  // after September 2020, in ms
    EXPECT_GE(clock.sinceStartMs(), 0);
    EXPECT_LT(clock.sinceStartMs(), 60'000);
}

TEST(Clock, TheFakeClockMovesOnlyWhenTold) {
    FakeClock clock(1'712'345'678'901, 0);
    clock.advance(1500);
    // In the last six digits, 678'901 + 1'500 = 680'401; the other clock moves by the same step.
    EXPECT_EQ(clock.wallMs(), 1'712'345'680'401);
    EXPECT_EQ(clock.sinceStartMs(), 1500);
}

TEST(RandomSource, SystemDrawsStayInTheHalfOpenUnitRange) {
    SystemRandom random(7);
    double lowest = 1, highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const double x = random.uniform();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
    }
    // The fixed seed makes the draws repeat; among 100000, about 100 are expected below 0.001 and
    // as many above 0.999.
    EXPECT_LT(lowest, 0.001);
    EXPECT_GT(highest, 0.999);
}

TEST(RandomSource, TheFakeRepeatsItsValuesAndNeverReachesOne) {
    FakeRandom random({0.0, 0.5, 1.0});
    EXPECT_EQ(random.uniform(), 0.0);
    EXPECT_EQ(random.uniform(), 0.5);
    // The 1.0 is clamped to the largest double below 1, and the next draw wraps round to the first
    // value.
    EXPECT_LT(random.uniform(), 1.0);
    EXPECT_EQ(random.uniform(), 0.0);
}

}  // namespace
}  // namespace engine
