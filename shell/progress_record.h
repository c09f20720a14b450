// ProgressRecord: the shell's progress record: the file read at start-up and copied into the
// fields, the same-object level slots Game1 .. Game108, the completed levels, and writing it whole.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/value.h"
#include "level_runtime/level_numbers.h"

namespace shell {

class ShellMc;

// The holder of CompletedLevels, as a level board holds its LevelSave.
struct SaveHolder {
    engine::Value data = engine::Value::object();
};

class ProgressRecord {
public:
    static constexpr int kLevelSlots = level_runtime::kHighestLevelNumber;

    explicit ProgressRecord(ShellMc& shell);

    SaveHolder sharedobj;      // CompletedLevels
    engine::Value sharedobj3;  // the ProgressRecord in memory

    // Game1 ... Game108: the level save slots, never null (n outside 1..108 throws).
    engine::Value& game(int n);
    // "Game29" -> the slot; null for any other name.
    engine::Value* gameByName(std::string_view name);
    // isWalkthroughEnabled_level_id_1 ... _108.
    bool isWalkthroughEnabled_level_id(int n) const;
    void setWalkthroughEnabled(int n, bool on);
    bool levelCompleted(int n) const;

    // Empty slots and record (the start values).
    void clear();
    // Start-up: reads the file into the record and the fields; a record without a coin total
    // is written back at once.
    void readProgressFile();
    void retriveDatas1();
    // The first start's gift box, written once.
    void grantFirstStartGift();
    // levelSave (unless null) becomes the chosen level's slot; the whole record is written.
    void storeData1(engine::Value levelSave = {});

private:
    bool writeRecord();
    void takeCompletionAndSlots();

    ShellMc& shell_;
    std::array<engine::Value, kLevelSlots + 1> games_;  // index 0 unused
    std::array<bool, kLevelSlots + 1> walkthroughEnabled_{};
};

}  // namespace shell
