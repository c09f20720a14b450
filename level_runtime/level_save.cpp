/*
 * Tells a saved game by its key and keeps each inventory slot as a list under a key such as
 * inven7, checking its shape on reading and mending a missing or short list on writing.
 */
#include "level_runtime/level_save.h"

#include <limits>

namespace level_runtime {

bool isSavedGame(const engine::Value& levelSave) {
    return levelSave.has(kSavedKey);
}

std::string invenKey(int slot) {
    return "inven" + std::to_string(slot);
}

// The result is emptied first and filled only after the last check, so false leaves an empty slot.
bool readInvenEntry(const engine::Value& entry, InvenEntry& out) {
    out = {};
    if (!entry.isList() || entry.size() < 4) return false;
    const engine::Value& kind = entry.at(2);
    if (!entry.at(0).isBool() || !entry.at(1).isBool() || !kind.isNumber() ||
        !entry.at(3).isString())
        return false;
    const auto k = kind.asInt();
    if (k < 1 || k > std::numeric_limits<int>::max()) return false;
    out.occupied = entry.at(0).asBool();
    out.visible = entry.at(1).asBool();
    out.kind = static_cast<int>(k);
    out.tag = entry.at(3).asString();
    return true;
}

void writeInvenEntry(engine::Value& levelSave, int slot, int kind, const std::string& tag) {
    const std::string key = invenKey(slot);
    engine::Value list = levelSave.get(key);
    if (!list.isList()) {
        list = engine::Value::list();
        // Stored while still empty: the writes below reach the record because both Values share
        // one list.
        levelSave.set(key, list);
    }
    engine::List& items = *list.listPtr();
    if (items.size() < 4) items.resize(4);
    items[0] = true;
    items[1] = true;
    items[2] = kind;
    items[3] = tag;
}

}  // namespace level_runtime
