// Virtual time: timers, tweens, easings and the order of work within one tick.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/display/picture.h"
#include "engine/robot/robot.h"
#include "engine/testing/fixture.h"

namespace engine {
namespace {

// Makes a rectangle that already stands on the stage, as the owned timers and tweens below require
// of their objects.
std::shared_ptr<RectShape> dot(Stage& stage) {
    auto r = std::make_shared<RectShape>(RectDef{10, 10, 0, 1});
    stage.addChild(r);
    return r;
}

TEST(Timers, FireInDueOrderThenStartOrder) {
    Robot robot;
    std::vector<std::string> order;
    auto& s = robot.scheduler();
    s.after(300, [&] { order.push_back("300"); });
    s.after(30, [&] { order.push_back("30 first"); });
    s.after(5, [&] { order.push_back("5"); });
    s.after(30, [&] { order.push_back("30 second"); });
    // Ticks fall at 33 ms, 66 ms and so on, so the timers due at 5 and 30 all run in the one tick
    // at 33. Due time decides first, and start order settles the tie at 30.
    robot.advance(40);
    EXPECT_EQ(order, (std::vector<std::string>{"5", "30 first", "30 second"}));
    // The clock reaches 300, which is exactly the time of tick 9, so a timer due at that very
    // moment fires.
    robot.advance(260);
    EXPECT_EQ(order.back(), "300");
}

TEST(Timers, AZeroDelayStartedByACallbackWaitsForTheNextTick) {
    Robot robot;
    int calls = 0;
    // A std::function and not a plain auto lambda, because the callback has to refer to itself.
    std::function<void()> again = [&] {
        ++calls;
        robot.scheduler().after(0, again);
    };
    robot.scheduler().after(0, again);
    robot.ticks(3);
    // One call per tick: the list of due timers is fixed before the first callback runs, so the
    // new timer is not in it although its time has come.
    EXPECT_EQ(calls, 3);
}

TEST(Timers, IntervalsRepeatUntilCancelledEvenFromTheirOwnCallback) {
    Robot robot;
    int seconds = 0;
    // Declared before the call to every, because the callback captures it by reference and reads
    // the id at the third firing.
    TimerId clock = 0;
    clock = robot.scheduler().every(1000, [&] {
        if (++seconds == 3) robot.scheduler().cancel(clock);
    });
    // Long enough for ten firings, so stopping at three must come from the cancel.
    robot.advance(10'000);
    EXPECT_EQ(seconds, 3);
    EXPECT_FALSE(robot.scheduler().timers().active(clock));
}

TEST(Timers, OwnedTimersAreDroppedWhenTheOwnerHasGoneOrLeftTheStage) {
    Robot robot;
    // Each timer adds a different power of ten, so the sum shows which ones fired: 100 means the
    // timer owned by stays and no other.
    int fired = 0;
    auto gone = dot(robot.stage());
    auto left = dot(robot.stage());
    auto stays = dot(robot.stage());
    robot.scheduler().after(30, gone, [&] { fired += 1; });
    robot.scheduler().after(30, left, [&] { fired += 10; });
    robot.scheduler().after(30, stays, [&] { fired += 100; });
    robot.scheduler().every(30, left, [&] { fired += 1000; });
    robot.stage().removeChild(gone.get());
    // Releases the test's pointer to gone, while left stays alive and is merely off the stage. The
    // two cover both halves of the owner check.
    gone.reset();
    robot.stage().removeChild(left.get());
    robot.advance(200);
    EXPECT_EQ(fired, 100);
    // The interval owned by left is gone too, since the owner check comes before rescheduling.
    EXPECT_EQ(robot.scheduler().timers().count(), 0u);
}

TEST(Tweens, MoveToTheEndWithTheEasingAndCallBackOnce) {
    Robot robot;
    auto d = dot(robot.stage());
    int done = 0;
    robot.scheduler().tween(d, 500, {.x = 100, .scaleX = 0.5}, Ease::Linear, [&] { ++done; });
    robot.advance(250);
    // The last tick by 250 ms is number 7, at 233 ms. Progress there is 233 / 500 = 0.466, so x is
    // about 46.6 and scaleX about 0.767, which the tolerances allow for.
    EXPECT_NEAR(d->x(), 50, 4);
    EXPECT_NEAR(d->scaleX(), 0.75, 0.02);
    robot.advance(300);
    EXPECT_DOUBLE_EQ(d->x(), 100);
    EXPECT_DOUBLE_EQ(d->scaleX(), 0.5);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(robot.scheduler().tweens().count(), 0u);
}

TEST(Tweens, Easings) {
    struct Row {
        Ease ease;
        double atHalf;
    };
    // Worked out from the formulas at t = 0.5: CubicOut is 1 - 0.5^3 = 0.875 and ExpoOut is 1 -
    // 2^-5 = 0.96875.
    const Row rows[] = {{Ease::Linear, 0.5},     {Ease::QuadIn, 0.25},    {Ease::QuadOut, 0.75},
                        {Ease::QuadInOut, 0.5},  {Ease::CubicIn, 0.125},  {Ease::CubicOut, 0.875},
                        {Ease::CubicInOut, 0.5}, {Ease::ExpoOut, 0.96875}};
    for (const Row& r : rows) {
        EXPECT_NEAR(applyEase(r.ease, 0.5), r.atHalf, 1e-9);
        EXPECT_DOUBLE_EQ(applyEase(r.ease, 0), 0);
        EXPECT_DOUBLE_EQ(applyEase(r.ease, 1), 1);
    }
}

TEST(Tweens, ANewerTweenTakesAPropertyOver) {
    Robot robot;
    auto d = dot(robot.stage());
    int firstDone = 0, secondDone = 0;
    robot.scheduler().tween(d, 500, {.y = -300}, Ease::ExpoOut, [&] { ++firstDone; });
    robot.advance(100);
    // Starts at 100 ms, while the first tween on y still has 400 ms to run.
    robot.scheduler().tween(d, 500, {.y = -100}, Ease::ExpoOut, [&] { ++secondDone; });
    robot.advance(1000);
    EXPECT_DOUBLE_EQ(d->y(), -100);
    // The replaced tween never reports completion, although the clock has passed its end by now.
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
}

TEST(Tweens, ATargetThatLeftTheStageIsNeverTouchedAgain) {
    // Two tweens end in the same tick (the first started first); `leave` takes the second's
    // target off the stage at some point before its end.
    struct Row {
        const char* name;
        // Decides when leave is called. An empty function marks the row in which the first tween's
        // completion calls it.
        std::function<void(Robot&, std::function<void()> leave)> arrange;
    };
    // In the timer row, the timer and both tweens are due at 500 ms. Timers run before tweens
    // within a tick, so the target has left before its own tween could finish.
    const Row rows[] = {
        {"removed a tick before",
         [](Robot& r, std::function<void()> leave) {
             r.advance(100);
             leave();
         }},
        {"removed by a timer earlier in the tick",
         [](Robot& r, std::function<void()> leave) { r.scheduler().after(500, leave); }},
        {"removed by the other tween's completion in the same tick", {}},
    };
    for (const Row& row : rows) {
        Robot robot;
        auto first = dot(robot.stage());
        auto second = dot(robot.stage());
        std::vector<std::string> done;
        const auto leave = [&] { robot.stage().removeChild(second.get()); };
        robot.scheduler().tween(first, 500, {.x = 50}, Ease::Linear, [&] {
            done.push_back("first");
            if (!row.arrange) leave();
        });
        robot.scheduler().tween(second, 500, {.x = 100}, Ease::Linear,
                                [&] { done.push_back("second"); });
        if (row.arrange) row.arrange(robot, leave);
        // Only the first row has removed the target by now, so its position is recorded and must
        // not change again. In the other rows the target is still on the stage and -1 switches the
        // comparison off.
        const double x = second->onStage() ? -1 : second->x();
        robot.advance(1000);
        EXPECT_EQ(done, (std::vector<std::string>{"first"})) << row.name;
        if (x >= 0) {
            EXPECT_DOUBLE_EQ(second->x(), x) << row.name;
        }
        EXPECT_EQ(robot.scheduler().tweens().count(), 0u) << row.name;
    }
}

TEST(Scheduler, OrderWithinATick) {
    Robot robot;
    auto library = testing::FixtureLibrary().add(testing::SymbolBuilder("Anim", 3)).build();
    std::vector<std::string> order;
    auto anim = robot.show(*library, "Anim", "anim");
    // Placed on frame 2 so that the playhead reaches it in the single tick run below.
    anim->addFrameScript(2, [&] { order.push_back("frame script"); });
    anim->addEventListener(events::kEnterFrame, "t",
                           [&](Event&) { order.push_back("every frame"); });
    auto d = dot(robot.stage());
    robot.scheduler().tween(d, 1000, {.x = 10}, Ease::Linear, {});
    // The timer is registered before the queued answer but must run after it, so the expected
    // order cannot come from registration order.
    robot.scheduler().after(0, [&] { order.push_back("timer"); });
    robot.scheduler().queue().post([&] { order.push_back("queued answer"); });
    const double x0 = d->x();
    // A tween logs nothing itself, so its place is shown indirectly: this listener logs only if x
    // has already changed when the every-frame notice arrives.
    d->addEventListener(events::kEnterFrame, "t", [&, x0](Event&) {
        if (d->x() != x0) order.push_back("tween already moved");
    });
    robot.ticks(1);
    EXPECT_EQ(order, (std::vector<std::string>{"queued answer", "timer", "every frame",
                                               "tween already moved", "frame script"}));
}

TEST(Scheduler, TicksAreThirtyPerSecondAndNoneIsSkipped) {
    Robot robot;
    robot.advance(1000);
    // Tick 30 falls at 30 * 1000 / 30 = 1000 ms exactly, and a tick on the end of the span is
    // included.
    EXPECT_EQ(robot.scheduler().ticks(), 30u);
    EXPECT_EQ(robot.scheduler().now(), 1000);
    robot.advance(10);  // within a tick: only the clock moves
    EXPECT_EQ(robot.scheduler().ticks(), 30u);
    EXPECT_EQ(robot.scheduler().now(), 1010);
    // Runs from 1010 to 61010 ms. Tick 1830 falls at 61000 and the next at 61033, so the total is
    // 30 * 61.
    robot.advance(60'000);
    EXPECT_EQ(robot.scheduler().ticks(), 30u * 61);
}

}  // namespace
}  // namespace engine
