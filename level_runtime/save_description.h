// The LevelSave's one description: which state field goes to which key, and at which moment it
// is written. The board walks the same rows to write and to restore, so a field cannot be
// written without being restored; flags and inventory slots follow the key rules below.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace level_runtime {

class LevelBoard;

// When the board writes a field into the LevelSave.
enum class SaveMoment {
    EachSecond,   // the clock's counted second
    ScreenEntry,  // entry to a room or close-up, after its resume point is set
    Never,        // read back from records, written by no step of the game
};

struct SaveField {
    std::string key;
    SaveMoment written = SaveMoment::Never;
    std::function<engine::Value(const LevelBoard&)> write;  // unset for Never
    std::function<void(LevelBoard&, const engine::Value&)>
        restore;  // the stored value (null: absent)
};

// labelname (the resume screen), timeCount, hintnum.
std::vector<SaveField> defaultSaveFields();

// Besides the fields: every flag the level declares is saved under its own name when it is set,
// and inventory slot k under "inven" + k (level_save.h) when it changes.

}  // namespace level_runtime
