// The level description of a cloud package (its level.json) in the runtime's own terms: its
// enums, table rows and widget setups, each widget row naming the symbol it stands on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/library/library.h"
#include "level_runtime/gated_animation.h"
#include "level_runtime/level_tables.h"
#include "level_runtime/puzzle_widget.h"
#include "level_runtime/reveal_take_widget.h"
#include "level_runtime/widget_take.h"

namespace level_package {

// Flags that must all have the given values (an empty list always holds).
using FlagTest = std::vector<std::pair<std::string, bool>>;

// A screen; its hints keep their flag tests as data, for the checks.
struct ScreenDesc {
    std::string label;
    level_runtime::ScreenKind kind = level_runtime::ScreenKind::Zoom;
    std::string back;  // zoom: where downbtn leads
    std::string name;  // room: the caption shown in txtObject
    bool saved = true;
    std::vector<std::string> sets;                // flags its mere sight sets and saves
    std::vector<std::pair<int, FlagTest>> hints;  // hint number, shown when
};

struct HintDesc {
    int number = 0;
    FlagTest hiddenWhen;
};

struct DropDesc {
    std::string item;    // "i" + kind
    std::string screen;  // board label
    FlagTest when;
    std::string target;   // dotted path on the board
    std::string hit;      // a named child of the target to hit instead ("" for the target)
    int targetFrame = 1;  // the target's frame for the rule to fire (0: any)
    std::string useFlag;  // "" for none
    level_runtime::Consume consume = level_runtime::Consume::FreeSlot;
    level_runtime::SceneEffect effect = level_runtime::SceneEffect::None;
    int frame = 2;       // PlayFrom, GoTo
    std::string marker;  // Marker
    std::vector<std::string> setsFlags;
};

// The widgets: the symbol each stands on and the runtime's own setup for it.
struct PickupDesc {
    std::string symbol;
    std::string part;  // the clickable part ("" for the whole clip)
    level_runtime::PickupSetup item{0, ""};
};

struct RevealDesc {
    std::string symbol;
    level_runtime::RevealSetup setup;
};

struct AnimationDesc {
    std::string symbol;
    level_runtime::GatedSetup setup;
};

struct DialDesc {
    std::string symbol;
    level_runtime::PuzzleSetup setup;
    std::vector<int> targets;  // one frame per part
};

// A level UI control (format 2): the symbol it is drawn as and the play screens on which the
// board places it.
struct ControlDesc {
    std::string symbol;  // "" when the level does not have this control
    std::vector<std::string> screens;
};

struct LevelUiDesc {
    ControlDesc menuPanel, languageButton, languageCaption, walkthroughButton, infoPanel,
        rateButton;
};

// The controls by their key in level.json, and the named children each needs on a frame
// (a caption and the rate button need one frame labelled with each language instead).
struct ControlKind {
    const char* key;
    ControlDesc LevelUiDesc::*member;
    std::vector<std::pair<const char*, int>> children;
    bool perLanguage = false;
};
const std::vector<ControlKind>& levelUiControls();

inline constexpr int kNewestFormat = 2;  // the level UI controls came with format 2

struct LevelDescription {
    int format = 1;
    int number = 0;
    std::string rootClass, boardClass, slotClass, flyingClass, scrollBarClass, popupClass,
        pauseClass;
    std::string firstRoom;
    int puzzleCount = 0;
    std::vector<std::string> flags;
    std::vector<std::string> items;  // by kind; index 0 is ""
    std::string navigationSound, itemSound, partClickSound, firstFloorName;
    std::vector<ScreenDesc> screens;
    std::vector<HintDesc> hints;
    std::vector<level_runtime::ExamineRow> examine;
    std::vector<level_runtime::CleanupRow> cleanup;
    std::optional<std::vector<level_runtime::NavRow>> navigation;  // unset: the runtime's rows
    std::vector<PickupDesc> pickups;
    std::vector<RevealDesc> reveals;
    std::vector<AnimationDesc> animations;
    std::vector<DialDesc> dials;
    std::vector<DropDesc> dropRules;
    AnimationDesc exitDoor;
    LevelUiDesc ui;  // format 2 on; a format 1 level has none of these controls
};

struct DescriptionRead {
    std::optional<LevelDescription> level;
    std::string error;  // "level.json: <field>: <what is wrong>"
};

// Reads level.json (JSON text, at most 1 MiB, 16 levels deep): every type and range checked,
// every flag used declared; unknown keys refused.
DescriptionRead parseLevelDescription(std::string_view text);

// Checks the description against the package's library: every symbol, label, named child
// and sound it names exists, with the instances the runtime expects on the board's screens.
// "" when it holds.
std::string checkAgainstLibrary(const LevelDescription& level, const engine::LibraryData& library);

}  // namespace level_package
