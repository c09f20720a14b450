// The window on the dummy video driver: events pushed as the platform would send them.
#include "engine/render/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/display/picture.h"
#include "engine/render/pointer_forwarder.h"
#include "engine/render/snapshot.h"
#include "engine/testing/robot.h"

namespace engine {
namespace {

class Recorder : public PointerForwarder {
public:
    using PointerForwarder::PointerForwarder;
    void pointerPressed(Point p) override {
        PointerForwarder::pointerPressed(p);
        presses.push_back(p);
    }
    void playerActive() override { ++active; }
    void wentToBackground() override { ++background; }
    std::vector<Point> presses;
    int active = 0, background = 0;
};

class OffscreenWindow : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        window = Window::open({"test", 1280, 768, true, false}, RenderSettings{}, error);
        ASSERT_TRUE(window) << error;
        auto button = std::make_shared<Container>();
        button->setName("door");
        button->setPosition(700, 400);
        button->addChild(std::make_shared<RectShape>(RectDef{100, 80, 0xff0000, 1}));
        stage.addChild(button);
    }
    void push(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.windowID = SDL_GetWindowID(SDL_GetWindowFromID(1));
        SDL_PushEvent(&e);
    }

    Stage stage;
    PointerInput input{stage};
    std::unique_ptr<Window> window;
};

TEST_F(OffscreenWindow, APressInTheStretchedWindowReachesTheInstanceUnderIt) {
    Recorder sink(*window, input);
    std::string clicked;
    stage.child("door")->addEventListener(events::kClick, "test",
                                          [&](Event& e) { clicked = e.currentTarget->name(); });
    push(SDL_MOUSEBUTTONDOWN, 1200, 700);  // stage (750, 437.5)
    push(SDL_MOUSEBUTTONUP, 1200, 700);
    window->pollEvents(sink);
    ASSERT_EQ(sink.presses.size(), 1u);
    EXPECT_DOUBLE_EQ(sink.presses[0].x, 750);
    EXPECT_DOUBLE_EQ(sink.presses[0].y, 437.5);
    EXPECT_EQ(clicked, "door");
    EXPECT_EQ(sink.active, 2);
}

TEST_F(OffscreenWindow, ClosingAndLosingFocusAreReported) {
    Recorder sink(*window, input);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    window->pollEvents(sink);
    EXPECT_EQ(sink.background, 1);
    EXPECT_TRUE(sink.closed());
}

TEST_F(OffscreenWindow, DrawsOnlyWhenSomethingChanged) {
    EXPECT_TRUE(window->drawIfChanged(stage));
    EXPECT_FALSE(window->drawIfChanged(stage));
    stage.child("door")->setX(10);
    EXPECT_TRUE(window->drawIfChanged(stage));
    EXPECT_FALSE(window->drawIfChanged(stage));
    EXPECT_EQ(window->framesDrawn(), 2u);
}

TEST(RobotSnapshot, TheRendererWritesTheRobotsSnapshot) {
    Robot robot;
    robot.setSnapshotter(makeSnapshotter(RenderSettings{}));
    robot.stage().addChild(std::make_shared<RectShape>(RectDef{800, 480, 0x00ff00, 1}));
    const auto file = std::filesystem::path(::testing::TempDir()) / "robot.png";
    std::filesystem::remove(file);
    robot.snapshot(file.string());
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_THROW(robot.snapshot("/nonexistent-folder/robot.png"), RobotError);
}

}  // namespace
}  // namespace engine
