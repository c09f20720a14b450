// LevelSave: the keys of a level's save record and the board's save holder (`sharedobj`).
// The record is a shared Value object: once bound, the board and the shell hold the same one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace level_runtime {

inline constexpr std::string_view kSavedKey = "saved";
inline constexpr std::string_view kSavedValue = "saved";
inline constexpr std::string_view kLabelnameKey = "labelname";
inline constexpr std::string_view kTimeCountKey = "timeCount";
inline constexpr std::string_view kHintnumKey = "hintnum";
inline constexpr int kInventorySlots = 66;
// The longest play a restored timeCount may hold (seconds); beyond it, or below 0, it reads 0.
inline constexpr std::int64_t kMaxTimeCount = 100'000'000;

// The board's save holder: `data` is the LevelSave, `clear` the board's `clean`.
struct SharedObject {
    engine::Value data = engine::Value::object();
    std::function<void()> clear;
};

// A record without `saved` is no saved game, whatever else it holds.
bool isSavedGame(const engine::Value& levelSave);

// "inven" + slot number.
std::string invenKey(int slot);

// One slot's entry, read with its shape checked: four values of the types the strip writes
// (occupied, visible, item kind, tag). Anything else is an empty slot.
struct InvenEntry {
    bool occupied = false;
    bool visible = false;
    int kind = 0;
    std::string tag;
};
bool readInvenEntry(const engine::Value& entry, InvenEntry& out);

// Puts [true, true, kind, tag] into the four places of the slot's list (the list object is kept
// when there is one, so holders of it see the change).
void writeInvenEntry(engine::Value& levelSave, int slot, int kind, const std::string& tag);

}  // namespace level_runtime
