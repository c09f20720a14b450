// The window on the dummy video driver: events pushed as the platform would send them.
#include "engine/render/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/display/picture.h"
#include "engine/render/pointer_forwarder.h"
#include "engine/render/snapshot.h"
#include "engine/robot/robot.h"
#include "engine/storage/test_folder.h"

namespace engine {
namespace {

// The one window the test has open (earlier tests' windows are closed).
SDL_Window* onlyWindow() {
    // Window ids are small numbers counted up from 1, so trying them in turn finds the window
    // without access to Impl; 1000 only bounds the search. Null when no window is open.
    SDL_Window* found = nullptr;
    for (Uint32 id = 1; id < 1000; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) found = w;
    return found;
}

// Passes presses on to the real pointer input and keeps a copy, so one test can check both the
// stage position and the click it causes. The other three notices are only counted and do not
// reach the base class.
class Recorder : public PointerForwarder {
public:
    using PointerForwarder::PointerForwarder;
    void pointerPressed(Point p) override {
        PointerForwarder::pointerPressed(p);
        presses.push_back(p);
    }
    void playerActive() override { ++active; }
    void wentToBackground() override { ++background; }
    void cameToForeground() override { ++foreground; }
    std::vector<Point> presses;
    int active = 0, background = 0, foreground = 0;
};

class OffscreenWindow : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // 1280x768 is 1.6 times the 800x480 stage both ways, so a position that was not converted
        // shows up as a wrong number.
        window = Window::open({"test", 1280, 768, true, false}, RenderSettings{}, error);
        // A fatal failure in SetUp keeps the test body from running, so the tests may use window
        // without a check.
        ASSERT_TRUE(window) << error;
        auto button = std::make_shared<Container>();
        button->setName("door");
        // With its 100x80 shape the door covers x 700 to 800 and y 400 to 480, the stage's bottom
        // right corner, and so the point (750, 437.5).
        button->setPosition(700, 400);
        button->addChild(std::make_shared<RectShape>(RectDef{100, 80, 0xff0000, 1}));
        stage.addChild(button);
    }
    void push(Uint32 type, int x, int y) {
        // Zeroed, so `which` is 0 and not SDL_TOUCH_MOUSEID; otherwise the window would drop the
        // event as a copy of a touch.
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.windowID = SDL_GetWindowID(SDL_GetWindowFromID(1));
        SDL_PushEvent(&e);
    }

    // The order matters: input is built on stage, and members are destroyed in reverse, so the
    // window goes first and the stage last.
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
    // One for the press and one for the release.
    EXPECT_EQ(sink.active, 2);
}

TEST_F(OffscreenWindow, ClosingAndLosingFocusAreReported) {
    Recorder sink(*window, input);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    // SDL_PushEvent copies the event into the queue, so the same object can be changed and pushed
    // again.
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    window->pollEvents(sink);
    EXPECT_EQ(sink.background, 1);
    EXPECT_TRUE(sink.closed());
}

TEST_F(OffscreenWindow, ComingBackToTheFrontIsReported) {
    Recorder sink(*window, input);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    for (const auto event :
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        e.window.event = static_cast<Uint8>(event);
        SDL_PushEvent(&e);
    }
    window->pollEvents(sink);
    EXPECT_EQ(sink.background, 1);
    // Restored and focus gained each give a notice of their own; the window does not merge them,
    // so a listener must cope with repeats.
    EXPECT_EQ(sink.foreground, 2);
}

TEST_F(OffscreenWindow, DrawsOnlyWhenSomethingChanged) {
    // Nothing has been drawn yet, so the must-draw flag is still set; the call after it finds
    // neither flag nor change.
    EXPECT_TRUE(window->drawIfChanged(stage));
    EXPECT_FALSE(window->drawIfChanged(stage));
    // Moving the door raises the change count, which is what makes the next call draw.
    stage.child("door")->setX(10);
    EXPECT_TRUE(window->drawIfChanged(stage));
    EXPECT_FALSE(window->drawIfChanged(stage));
    EXPECT_EQ(window->framesDrawn(), 2u);
}

TEST(WindowPixels, AWarmedUpWindowShowsTheSnapshotsPixels) {
    Stage stage;
    // Fills the whole stage, so each pixel compared has a known background.
    stage.addChild(std::make_shared<RectShape>(RectDef{800, 480, 0xe0f0ff, 1}));
    auto def = std::make_shared<PictureDef>();
    def->name = def->file = "tile.svg";
    def->width = def->height = 40;
    auto tile = std::make_shared<Picture>(def);
    tile->setPosition(300, 200);
    // Turned edges cut across pixels, so the comparison covers more than flat, aligned fills.
    tile->setRotation(20);
    stage.addChild(tile);
    RenderSettings settings;
    // Window::open takes the settings by value, so this copy still holds the lookup when the
    // snapshot is written.
    settings.pictures = [](const PictureDef& d) {
        return std::filesystem::path(QE_RENDER_TESTDATA) / d.file;
    };
    std::string error;
    // The stage given at opening is loaded while the window opens, on worker threads.
    auto window = Window::open({"test", 1280, 768, false, false}, settings, error, &stage);
    ASSERT_TRUE(window) << error;
    ASSERT_TRUE(window->drawIfChanged(stage));
    const testing::TempFolder folder;
    const auto file = std::filesystem::path(folder.file("window_pixels.png"));
    // Written at the window's own size, so that the two pictures can be compared pixel for pixel.
    ASSERT_TRUE(writeSnapshot(stage, file.string(), settings, error, {1280, 768})) << error;

    SDL_Surface* shown = SDL_GetWindowSurface(onlyWindow());
    ASSERT_TRUE(shown);
    SDL_Surface* written = IMG_Load(file.string().c_str());
    ASSERT_TRUE(written);
    // The loaded file may have another channel order, so it is converted to the window's format
    // before pixels are compared as whole numbers.
    SDL_Surface* snapshot = SDL_ConvertSurfaceFormat(written, shown->format->format, 0);
    SDL_FreeSurface(written);
    ASSERT_TRUE(snapshot);
    int differing = 0;
    for (int y = 0; y < shown->h; ++y) {
        // Rows are stepped by pitch, in bytes, because a row may be padded and the two surfaces
        // need not pad alike.
        const auto* a =
            reinterpret_cast<const Uint32*>(static_cast<Uint8*>(shown->pixels) + y * shown->pitch);
        const auto* b = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(snapshot->pixels) +
                                                        y * snapshot->pitch);
        // The mask leaves out the top byte, which holds no colour, and each pixel that differs
        // adds one.
        for (int x = 0; x < shown->w; ++x) differing += (a[x] & 0xffffff) != (b[x] & 0xffffff);
    }
    // Only the snapshot is freed; the other surface belongs to the window.
    SDL_FreeSurface(snapshot);
    EXPECT_EQ(differing, 0);
}

TEST(RobotSnapshot, TheRendererWritesTheRobotsSnapshot) {
    Robot robot;
    robot.setSnapshotter(makeSnapshotter(RenderSettings{}));
    robot.stage().addChild(std::make_shared<RectShape>(RectDef{800, 480, 0x00ff00, 1}));
    const testing::TempFolder folder;
    const auto file = std::filesystem::path(folder.file("robot.png"));
    robot.snapshot(file.string());
    EXPECT_TRUE(std::filesystem::exists(file));
    // A folder that does not exist cannot take the file, and the failure must reach the caller as
    // a RobotError instead of passing silently.
    EXPECT_THROW(robot.snapshot("/nonexistent-folder/robot.png"), RobotError);
}

}  // namespace
}  // namespace engine
