// The test level with a wing of small fixture widgets, one or two of each family and the level
// UI controls, on screens of their own; and the fixture that plays it through the robot.
#pragma once

#include <string>

#include "level_runtime/level_board.h"
#include "tests/level_runtime/level_fixture.h"

namespace level_runtime::testing {

// The wing's flags, beside the test level's own.
struct WidgetData : TestData {
    bool loosetaken = false;
    bool chestopen = false, prizetaken = false, prize2taken = false;
    bool trunkhit = false, trunkprizetaken = false;
    bool gatehit = false, marker1 = false, gatedone = false;
    bool switchthrown = false;
    bool dialgate = false, dialsolved = false, dialprizetaken = false;
    bool togglesolved = false;
    bool keyused = false, dooropen = false;
    bool exitopen = false;
    bool slidersolved = false;
    WidgetData();
};

// Item kinds the wing hands out (their pictures are the test level's).
inline constexpr int kLooseKind = 3;
inline constexpr int kPrizeKind = 3;
inline constexpr int kPrize2Kind = 5;
inline constexpr int kDialPrizeKind = 4;
inline constexpr int kTrunkPrizeKind = 4;

// The screens: "zoom3" a loose item, the chest and the gate; "zoom4" the twins of the chest
// and the dials, and a trunk that the key's drop rule opens; "zoom5" the dials, a switch and a
// display; "zoom19" two slider knobs; "zoom6" a knob and the level UI; "main2" a room with its
// door; "zoom7" the exit and the loose item's twin (nothing else there touches the input lock).
TestLevelExtras widgetWing();
LevelContent widgetContent();
// The level's habits: level 1's ways unless a test changes them.
BoardSettings widgetSettings();

class WidgetTest : public LevelTest {
public:
    void SetUp() override { extras = widgetWing(); }

    // A fresh game with these habits, on the given screen.
    void startOn(const std::string& label, BoardSettings settings = widgetSettings()) {
        settings_ = settings;
        freshSlot();
        load(settings_, widgetContent());
        sound.played.clear();
        newGame();
        show(label);
    }
    // The board shows a screen, as navigation does.
    void show(const std::string& label) { board().gotoAndStop(label); }
    // Back into the level with its record, on the screen it resumes at.
    void resume() {
        load(settings_, widgetContent());
        tap("continuebtn");
        robot.advance(40);
    }
    std::string path(std::string_view name) const { return "root.gameMc." + std::string(name); }
    engine::Clip& clipAt(std::string_view name) { return robot.clip(path(name)); }
    bool locked() const { return state().inputLocked(); }
    WidgetData& data() const { return static_cast<WidgetData&>(state()); }

private:
    BoardSettings settings_ = widgetSettings();
};

}  // namespace level_runtime::testing
