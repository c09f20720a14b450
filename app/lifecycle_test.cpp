/*
 * Drives Lifecycle with made-up times and a real event queue, so no test waits on a clock. The
 * notice tests feed changes in, drain the queue as the next tick would, and compare counters
 * raised by the handlers.
 */
#include "app/lifecycle.h"

#include <gtest/gtest.h>

#include "app/version.h"

namespace app {
namespace {

class LifecycleNotices : public ::testing::Test {
protected:
    engine::EventQueue queue;
    Lifecycle lifecycle{queue};
    int idle = 0, background = 0;
    void SetUp() override {
        lifecycle.onIdle([this] { ++idle; });
        lifecycle.onBackground([this] { ++background; });
    }
};

TEST_F(LifecycleNotices, IdleComesOnceAfterTheThresholdAndAgainAfterNewInput) {
    lifecycle.setIdleThreshold(40);
    lifecycle.playerActive(0);
    lifecycle.checkIdle(39'999);
    queue.drain();
    EXPECT_EQ(idle, 0);
    // 40000 - 0 reaches the threshold and posts; at 80000 the spell is already noticed, so the
    // drain below counts one.
    lifecycle.checkIdle(40'000);
    lifecycle.checkIdle(80'000);
    EXPECT_EQ(idle, 0);  // queued for the next tick, not run at once
    queue.drain();
    EXPECT_EQ(idle, 1);
    // New input starts a fresh spell: 129999 is 39999 ms later and stays quiet, 130000 makes the
    // full 40000.
    lifecycle.playerActive(90'000);
    lifecycle.checkIdle(129'999);
    lifecycle.checkIdle(130'000);
    queue.drain();
    EXPECT_EQ(idle, 2);
}

TEST_F(LifecycleNotices, WithoutAThresholdThePlayerIsNeverIdle) {
    // The default threshold of 0 switches the check off, however much time has passed.
    lifecycle.checkIdle(1'000'000);
    queue.drain();
    EXPECT_EQ(idle, 0);
}

TEST_F(LifecycleNotices, BackgroundIsQueuedAndExitIsRemembered) {
    lifecycle.wentToBackground();
    EXPECT_EQ(background, 0);
    queue.drain();
    EXPECT_EQ(background, 1);
    EXPECT_FALSE(lifecycle.exitRequested());
    lifecycle.exit();
    EXPECT_TRUE(lifecycle.exitRequested());
}

TEST_F(LifecycleNotices, OneNoticePerGoingToTheBackground) {
    struct Step {
        const char* what;
        void (Lifecycle::*call)();
        int noticesAfter;
    };
    // One lifecycle goes through all the steps, so counts add up and order matters. Coming to the
    // foreground rearms the notice; leaving posts without looking at the state, hence 3 while
    // still minimised.
    const Step steps[] = {
        {"focus lost", &Lifecycle::wentToBackground, 1},
        {"minimised with it", &Lifecycle::wentToBackground, 1},
        {"restored", &Lifecycle::cameToForeground, 1},
        {"focus gained", &Lifecycle::cameToForeground, 1},
        {"minimised again", &Lifecycle::wentToBackground, 2},
        {"closed while minimised", &Lifecycle::leaving, 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        (lifecycle.*step.call)();
        queue.drain();
        EXPECT_EQ(background, step.noticesAfter);
    }
}

TEST(Lifecycle, TheVersionComesFromTheBuild) {
    EXPECT_EQ(Lifecycle::version(), QE_APP_VERSION);
}

TEST(Lifecycle, NoticesOfALifecycleThatIsGoneAreDropped) {
    engine::EventQueue queue;
    int idle = 0;
    {
        Lifecycle gone(queue);
        gone.onIdle([&] { ++idle; });
        gone.setIdleThreshold(1);
        // 5000 ms is past the 1000 ms threshold, so a notice is waiting in the queue when the
        // lifecycle is destroyed.
        gone.checkIdle(5000);
    }
    queue.drain();
    EXPECT_EQ(idle, 0);
}

}  // namespace
}  // namespace app
