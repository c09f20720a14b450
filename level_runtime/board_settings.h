// The settings and tables through which one level's board differs from another's: names,
// offsets, delays, orders and the level's content tables. The defaults are the common board.
#pragma once

#include <string>
#include <vector>

#include "level_runtime/level_tables.h"
#include "level_runtime/save_description.h"
#include "level_runtime/widget_habits.h"

namespace level_runtime {

enum class HotspotMatch { Contains, StartsWith };

// downbtn, closeBtn and the room buttons "main", "main1" .. "main7".
std::vector<NavRow> defaultNavigation();

struct BoardSettings {
    // Sounds and clips of the package.
    std::string navigationSound = "arrowsnd";
    std::string flyingClipClass = "tweenMc";
    // Pickup flight: the landing point's offset from the slot (the strip's x, the slot's y).
    double pickupLandingOffsetX = 70;
    double pickupLandingOffsetY = 70;
    // Navigation: the named rows, then any name that contains (or starts with) "zoom".
    std::vector<NavRow> navigation = defaultNavigation();
    HotspotMatch hotspotMatch = HotspotMatch::Contains;
    NavSound hotspotSound = NavSound::AfterJump;
    // Close step: the clean-up runs before the jump back, or after it on the examined slot.
    bool closeCleanupAfterJump = false;
    // Screen changes of "start" and "inst" after a delay (0: at once).
    int continueDelayMs = 0;
    int backDelayMs = 0;
    // "start": whether its script resets the state record, and the buttons' hand cursor.
    bool startResets = true;
    bool startButtonsHandCursor = true;
    // playfn sets the saved-game popup's captions to the language.
    bool popupFollowsLanguage = true;
    // startgame sets the mute button's frame before the jump to the screen (else after it).
    bool muteFrameBeforeJump = false;
    // removel leaves the slots' hover listeners in place.
    bool removelKeepsHover = false;
    std::string firstFloorName = "Ground Floor";
    // How the level's widgets take items, open and rest.
    WidgetHabits widgets;
    // The state fields of the LevelSave, written and restored by these rows.
    std::vector<SaveField> saveFields = defaultSaveFields();
};

// What the level is made of.
struct LevelContent {
    std::vector<std::string> itemNames;  // by item kind; index 0 is ""
    std::vector<ScreenRow> screens;
    std::vector<ExamineRow> examine;
    std::vector<CleanupRow> cleanup;
    std::vector<HintRow> hints;
    std::vector<DropRule> dropRules;
};

}  // namespace level_runtime
