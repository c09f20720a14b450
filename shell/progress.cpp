// The progress file: reading it at start-up, copying the record into the fields, writing it
// whole, and the coin total's step after every change.
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/trace.h"
#include "engine/display/text_field.h"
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

void ShellMc::readProgressFile() {
    engine::ObjectFileRead read = context_.progressFile.read();
    if (read.status != engine::ObjectFileStatus::Ok) {
        // Missing or unreadable: the defaults stay; the first write moves a damaged file aside.
        if (!read.error.empty()) engine::trace("progress file: " + read.error);
        return;
    }
    sharedobj3 = read.value;
    if (sharedobj3.has("tcoin"))
        retriveDatas1();
    else
        storeData1();
}

void ShellMc::retriveDatas1() {
    const engine::Value& record = sharedobj3;
    takeBool(record, "effectsoundoff", effectsoundoff);
    coins_->totalCoins = wholeNumberIn(record.get("tcoin"));
    if (const engine::Value& v = record.get("numLastGiftOpenTime"); v.isNumber())
        coins_->numLastGiftOpenTime = v.asInt(coins_->numLastGiftOpenTime);
    takeBool(record, "isFacebookAvaiable", coins_->isFacebookAvaiable);
    takeBool(record, "isGiftBoxAvaiable", coins_->isGiftBoxAvaiable);
    // A `completed` or `Game<N>` that is not a map reads as missing, so no slot is ever null.
    if (const engine::Value& completed = record.get("completed"); completed.isObject())
        sharedobj.data = completed;
    for (int n = 1; n <= kLevelSlots; ++n) {
        const engine::Value& walkthrough = record.get(walkthroughKey(n));
        if (walkthrough.isBool()) setWalkthroughEnabled(n, walkthrough.asBool());
        const engine::Value& save = record.get(gameKey(n));
        game(n) = save.isObject() ? save : engine::Value::object();
    }
    updateCoins();
    coins_->giftBox = record.get("giftBox").asBool(false);
}

void ShellMc::grantFirstStartGift() {
    if (coins_->giftBox) return;
    coins_->isGiftBoxAvaiable = true;
    coins_->giftBox = true;
    sharedobj3.set("isGiftBoxAvaiable", true);
    sharedobj3.set("giftBox", true);
    storeData1();
}

void ShellMc::storeData1(engine::Value levelSave) {
    if (!levelSave.isNull()) {
        if (ssst >= 1 && ssst <= kLevelSlots) {
            game(ssst) = levelSave;
            sharedobj3.set(gameKey(ssst), levelSave);
        } else {
            // No grid button has chosen a slot: keep the record as it is rather than invent one.
            engine::trace("storeData1: no level slot " + std::to_string(ssst));
        }
    }
    sharedobj3.set("tcoin", coins_->totalCoins);
    writeRecord();
}

bool ShellMc::levelCompleted(int n) const {
    return sharedobj.data.boolAt("Game" + std::to_string(n));
}

bool ShellMc::writeRecord() {
    // A failed write keeps the old file and this record; the next write tries again.
    return context_.progressFile.write(sharedobj3);
}

}  // namespace shell
