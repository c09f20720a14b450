// The level description of a cloud package (its level.json) as plain data: the item table,
// flags, screens, tables and the widgets by family, each row naming the symbols it stands on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/value.h"
#include "engine/library/library.h"

namespace level_package {

// Flags that must all have the given values (an empty list always holds).
using FlagTest = std::vector<std::pair<std::string, bool>>;

// An item that a clip (or one of its named children) hands to the inventory.
struct ItemGiven {
    std::string child;  // the pickup child ("" for the clip itself)
    int kind = 0;
    std::string flag;  // the PickupFlag
    bool silent = false;
};

struct ScreenDesc {
    std::string label;
    std::string kind;  // "room", "zoom" or "inner"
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

struct ExamineDesc {
    std::string item, view;
    bool keepShown = false;
};

struct CleanupDesc {
    std::string item;
    int kind = 0;
    std::string productFlag;
};

struct NavDesc {
    std::vector<std::string> names;
    std::string action;  // "label", "back" or "close"
    std::string to;      // label: the screen ("" for the tapped name itself)
    std::string sound;   // "none", "before" or "after"
};

struct PickupDesc {
    std::string symbol;
    ItemGiven item;  // item.child: the clickable part ("" for the whole clip)
};

struct RevealDesc {
    std::string symbol;
    std::vector<std::string> openFlags;
    int endFrame = 2;
    std::vector<ItemGiven> offers;
    bool opensOnClick = false;
    std::string ownFlag, openSound;
    int lockFrame = 0;
    int hint = 0;
    std::vector<std::string> hiddenUntilOpen;
};

struct AnimationDesc {
    std::string symbol;
    std::vector<std::string> endFlags;
    int endFrame = 2;
    std::vector<std::pair<std::string, std::string>> markers;  // child, flag
    std::vector<int> lockFrames = {2};
    std::string followOnFlag;
    bool opensOnClick = false;
    std::string ownFlag;
    int hint = 0;
};

struct DialDesc {
    std::string symbol;
    std::vector<std::string> parts;
    std::vector<int> targets;
    std::vector<std::string> gates;
    std::string solvedFlag;
    int endFrame = 2;
    std::vector<ItemGiven> rewards;
    std::string successSound;
    int hint = 0;
    int openingDelayMs = 0;
};

struct DropDesc {
    std::string item;    // "i" + kind
    std::string screen;  // board label
    FlagTest when;
    std::string target;   // dotted path on the board
    std::string hit;      // a named child of the target to hit instead ("" for the target)
    int targetFrame = 1;  // the target's frame for the rule to fire (0: any)
    std::string useFlag;  // "" for none
    std::string consume;  // "free", "keepHidden" or "none"
    std::string effect;   // "playFrom", "goTo", "marker" or "none"
    int frame = 2;        // playFrom, goTo
    std::string marker;   // marker
    std::vector<std::string> setsFlags;
};

struct ExitDesc {
    std::string symbol;
    std::vector<std::string> openFlags;  // all hold on showing: the door plays (or ends at once)
    int endFrame = 2;
    bool playWhenShown = true;  // false: rests at its end, which ends the level at once
    std::vector<int> lockFrames = {2};
};

struct LevelDescription {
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
    std::vector<ExamineDesc> examine;
    std::vector<CleanupDesc> cleanup;
    std::optional<std::vector<NavDesc>> navigation;  // unset: the runtime's rows
    std::vector<PickupDesc> pickups;
    std::vector<RevealDesc> reveals;
    std::vector<AnimationDesc> animations;
    std::vector<DialDesc> dials;
    std::vector<DropDesc> dropRules;
    ExitDesc exitDoor;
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
