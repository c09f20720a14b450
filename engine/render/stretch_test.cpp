/*
 * Checks the way back from window pixels to stage coordinates by hit-testing: a pixel goes through
 * toStage, and the name of the instance found there is compared. Two smaller tests cover touch
 * fractions and an empty window.
 */
#include "engine/render/stretch.h"

#include <gtest/gtest.h>

#include "engine/display/picture.h"
#include "engine/input/pointer_input.h"

namespace engine {
namespace {

// Two buttons side by side and one in the bottom-right corner.
class StretchedTaps : public ::testing::Test {
protected:
    void SetUp() override {
        // Each button is 100 x 80 from its position, so the last one ends exactly at 800, 480.
        add("left", 100, 100);
        add("right", 300, 100);
        add("corner", 700, 400);
    }
    void add(const std::string& name, double x, double y) {
        auto button = std::make_shared<Container>();
        button->setName(name);
        button->setPosition(x, y);
        button->addChild(std::make_shared<RectShape>(RectDef{100, 80, 0xff0000, 1}));
        stage.addChild(button);
    }
    std::string tappedAt(const StageStretch& window, Point pixel) {
        return input.targetAt(window.toStage(pixel))->name();
    }

    Stage stage;
    // Declared after the stage it refers to, so it is built later and destroyed first.
    PointerInput input{stage};
};

TEST_F(StretchedTaps, APixelOfTheWindowMapsBackToTheInstanceDrawnThere) {
    // For the first corner case both scales are 1.6, so pixel (1270, 760) is stage (793.75, 475).
    // In the last case x is divided by 1.25 and y by 1, giving (160, 150).
    const struct {
        double windowW, windowH, px, py;
        const char* expected;
    } cases[] = {
        {1280, 768, 200, 200, "left"},   // stage (125, 125)
        {1280, 768, 520, 200, "right"},  // stage (325, 125)
        {1280, 768, 1270, 760, "corner"},
        {1280, 768, 330, 200, "stage"},  // stage (206, 125): between the buttons, the stage
        {400, 240, 60, 60, "left"},      // stage (120, 120)
        {400, 240, 160, 60, "right"},    // stage (320, 120)
        {400, 240, 395, 235, "corner"},
        {400, 240, 40, 60, "stage"},    // stage (80, 120): left of the first button
        {1000, 480, 200, 150, "left"},  // wider than the stage, height kept: no aspect kept
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tappedAt({c.windowW, c.windowH}, {c.px, c.py}), c.expected)
            << c.windowW << "x" << c.windowH << " at " << c.px << "," << c.py;
    }
}

TEST(StageStretch, TouchFractionsCoverTheWholeStage) {
    const Point p = StageStretch::fractionToStage(0.5, 0.25);
    EXPECT_DOUBLE_EQ(p.x, 400);
    EXPECT_DOUBLE_EQ(p.y, 120);
}

TEST(StageStretch, AnEmptyWindowMapsToTheOrigin) {
    // Both scales are zero here, so without the guard in toStage the division would give infinity.
    const Point p = StageStretch{0, 0}.toStage({10, 10});
    EXPECT_DOUBLE_EQ(p.x, 0);
    EXPECT_DOUBLE_EQ(p.y, 0);
}

}  // namespace
}  // namespace engine
