// The progress record: the level slots, reading the file at start-up and copying the record
// into the fields, and writing it whole.
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/trace.h"
#include "engine/display/text_field.h"
#include "shell/progress_record.h"
#include "shell/shell_mc.h"

namespace shell {

namespace {

std::string gameKey(int n) {
    return "Game" + std::to_string(n);
}

std::string walkthroughKey(int n) {
    return "isWalkthroughEnabled_level_id_" + std::to_string(n);
}

// A coin total that is not a number still counts: a number in a text gives its whole part.
std::int64_t wholeNumberIn(const engine::Value& v) {
    if (v.isNumber()) return v.asInt(0);
    if (!v.isString()) return 0;
    const std::string& text = v.asString();
    double parsed = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (ec != std::errc() || end != text.data() + text.size()) return 0;
    return engine::Value(parsed).asInt(0);
}

void takeBool(const engine::Value& record, std::string_view key, bool& field) {
    const engine::Value& v = record.get(key);
    if (v.isBool()) field = v.asBool();
}

}  // namespace

ProgressRecord::ProgressRecord(ShellMc& shell) : shell_(shell) {
    clear();
}

void ProgressRecord::clear() {
    for (engine::Value& slot : games_) slot = engine::Value::object();
    walkthroughEnabled_.fill(false);
    sharedobj = SaveHolder{};
    sharedobj3 = engine::Value::object();
    sharedobj3.set("data", engine::Value::object());
}

engine::Value& ProgressRecord::game(int n) {
    if (n < 1 || n > kLevelSlots) throw std::out_of_range("no level slot Game" + std::to_string(n));
    return games_[static_cast<std::size_t>(n)];
}

engine::Value* ProgressRecord::gameByName(std::string_view name) {
    constexpr std::string_view kPrefix = "Game";
    if (name.substr(0, kPrefix.size()) != kPrefix) return nullptr;
    const std::string_view digits = name.substr(kPrefix.size());
    if (digits.empty() || digits.size() > 3 || digits.front() == '0') return nullptr;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return nullptr;
        n = n * 10 + (c - '0');
    }
    if (n > kLevelSlots) return nullptr;
    return &games_[static_cast<std::size_t>(n)];
}

bool ProgressRecord::isWalkthroughEnabled_level_id(int n) const {
    return n >= 1 && n <= kLevelSlots && walkthroughEnabled_[static_cast<std::size_t>(n)];
}

void ProgressRecord::setWalkthroughEnabled(int n, bool on) {
    if (n >= 1 && n <= kLevelSlots) walkthroughEnabled_[static_cast<std::size_t>(n)] = on;
}

void ProgressRecord::readProgressFile() {
    engine::ObjectFileRead read = shell_.context().progressFile.read();
    if (read.status != engine::ObjectFileStatus::Ok) {
        // Missing, damaged or unreadable: the defaults stay. The first write moves a damaged file
        // aside; a file that could not be read is never written over.
        if (!read.error.empty()) engine::trace("progress file: " + read.error);
        return;
    }
    sharedobj3 = read.value;
    if (sharedobj3.has("tcoin")) {
        retriveDatas1();
    } else {
        // Its other values stay at their defaults, but its completion marks and level slots are
        // taken: the next completion would otherwise write `completed` back with one entry.
        takeCompletionAndSlots();
        storeData1();
    }
}

void ProgressRecord::takeCompletionAndSlots() {
    const engine::Value& record = sharedobj3;
    // A `completed` or `Game<N>` that is not a map reads as missing, so no slot is ever null.
    if (const engine::Value& completed = record.get("completed"); completed.isObject())
        sharedobj.data = completed;
    for (int n = 1; n <= kLevelSlots; ++n) {
        const engine::Value& save = record.get(gameKey(n));
        game(n) = save.isObject() ? save : engine::Value::object();
    }
}

void ProgressRecord::retriveDatas1() {
    const engine::Value& record = sharedobj3;
    takeBool(record, "effectsoundoff", shell_.effectsoundoff);
    shell_.coins().totalCoins = wholeNumberIn(record.get("tcoin"));
    if (const engine::Value& v = record.get("numLastGiftOpenTime"); v.isNumber())
        shell_.coins().numLastGiftOpenTime = v.asInt(shell_.coins().numLastGiftOpenTime);
    takeBool(record, "isFacebookAvaiable", shell_.coins().isFacebookAvaiable);
    takeBool(record, "isGiftBoxAvaiable", shell_.coins().isGiftBoxAvaiable);
    takeCompletionAndSlots();
    for (int n = 1; n <= kLevelSlots; ++n) {
        const engine::Value& walkthrough = record.get(walkthroughKey(n));
        if (walkthrough.isBool()) setWalkthroughEnabled(n, walkthrough.asBool());
    }
    shell_.updateCoins();
    shell_.coins().giftBox = record.get("giftBox").asBool(false);
}

void ProgressRecord::grantFirstStartGift() {
    if (shell_.coins().giftBox) return;
    shell_.coins().isGiftBoxAvaiable = true;
    shell_.coins().giftBox = true;
    sharedobj3.set("isGiftBoxAvaiable", true);
    sharedobj3.set("giftBox", true);
    storeData1();
}

void ProgressRecord::storeData1(engine::Value levelSave) {
    if (!levelSave.isNull()) {
        if (shell_.ssst >= 1 && shell_.ssst <= kLevelSlots) {
            game(shell_.ssst) = levelSave;
            sharedobj3.set(gameKey(shell_.ssst), levelSave);
        } else {
            // No grid button has chosen a slot: keep the record as it is rather than invent one.
            engine::trace("storeData1: no level slot " + std::to_string(shell_.ssst));
        }
    }
    sharedobj3.set("tcoin", shell_.coins().totalCoins);
    writeRecord();
}

bool ProgressRecord::levelCompleted(int n) const {
    return sharedobj.data.boolAt("Game" + std::to_string(n));
}

bool ProgressRecord::writeRecord() {
    // A failed write keeps the old file and this record; the next write tries again.
    return shell_.context().progressFile.write(sharedobj3);
}

}  // namespace shell
