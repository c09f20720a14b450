// The LevelSave, written and restored by one description: the state fields of the settings'
// rows, the declared flags under their own names, inventory slot k under "inven" + k.
#include <limits>

#include "engine/core/trace.h"
#include "level_runtime/level_board.h"

namespace level_runtime {

void LevelBoard::saveFields(SaveMoment when) {
    for (const SaveField& f : settings_.saveFields)
        if (f.written == when && f.write) sharedobj.data.set(f.key, f.write(*this));
}

void LevelBoard::markSaved() {
    sharedobj.data.set(kSavedKey, kSavedValue);
}

void LevelBoard::setFlag(std::string_view name, bool value) {
    state().setFlag(name, value);
    sharedobj.data.set(name, value);
}

void LevelBoard::sharedfun() {
    for (const SaveField& f : settings_.saveFields)
        if (f.restore) f.restore(*this, sharedobj.data.get(f.key));
    LevelState& s = state();
    for (const std::string& name : s.flagNames()) s.setFlag(name, sharedobj.data.boolAt(name));
}

void LevelBoard::saveSlot(int k, int kind, const std::string& tag) {
    writeInvenEntry(sharedobj.data, k, kind, tag);
}

void LevelBoard::saveEmptySlot(int k) {
    sharedobj.data.set(invenKey(k), engine::Value::list());
}

void LevelBoard::restore() {
    for (int k = 1; k <= kInventorySlots; ++k) {
        InventorySlot* s = slot(k);
        if (placed[static_cast<std::size_t>(k)] && s)
            saveSlot(k, s->currentFrame(), s->strName);
        else
            saveEmptySlot(k);
    }
}

std::vector<std::pair<int, InvenEntry>> LevelBoard::savedItems() const {
    std::vector<std::pair<int, InvenEntry>> held;
    // Frame K of a slot shows kind K: a kind past the slot's frames is none of the level's.
    const InventorySlot* first = slot(1);
    const int kinds = first ? first->totalFrames() : std::numeric_limits<int>::max();
    for (int k = 1; k <= kInventorySlots; ++k) {
        InvenEntry entry;
        if (!readInvenEntry(sharedobj.data.get(invenKey(k)), entry) || !entry.occupied) continue;
        // A kind the level does not have would show some other item's frame: left out.
        if (entry.kind > kinds) {
            engine::trace("level save: " + invenKey(k) + " holds item kind " +
                          std::to_string(entry.kind) +
                          ", which this level does not have; left out");
            continue;
        }
        // The drop rules and examine rows go by the tag: it is the kind's own.
        const std::string tag = "i" + std::to_string(entry.kind);
        if (entry.tag != tag) {
            engine::trace("level save: " + invenKey(k) + " names " + entry.tag + " for kind " +
                          std::to_string(entry.kind) + "; read as " + tag);
            entry.tag = tag;
        }
        held.emplace_back(k, std::move(entry));
    }
    return held;
}

}  // namespace level_runtime
