/*
 * Passes a level's calls on to the ShellMc through a weak pointer, so a level cannot keep the
 * shell alive. Each call locks that pointer first, which holds the shell for the length of the
 * call. Once the shell has gone, actions do nothing and queries return a neutral value. Arguments
 * that come from the level, such as slot names and level numbers, are checked here before the
 * shell sees them.
 */
#include "shell/shell_side.h"

#include <string>

#include "engine/core/trace.h"
#include "shell/shell_mc.h"

namespace shell {

ShellSide::ShellSide(const std::shared_ptr<ShellMc>& shellMc, int ownNumber)
    : shellMc_(shellMc), ownNumber_(ownNumber) {}

void ShellSide::responseFun() {
    if (auto s = shell()) s->responseFun();
}

// Both refusals return an empty object and not a null value, so the level can read fields from the
// answer without a special case.
engine::Value ShellSide::levelSlot(std::string_view gameName) {
    auto s = shell();
    // A level reads its own slot only; any other name, or a number without a slot, reads as an
    // empty record that nobody else holds.
    if (!s || gameName != level_runtime::gameSlotName(ownNumber_)) {
        engine::trace("level " + std::to_string(ownNumber_) + " may not read " +
                      std::string(gameName));
        return engine::Value::object();
    }
    // The name has passed the check above, but the record may still have no slot for it, hence the
    // null test.
    engine::Value* slot = s->progress().gameByName(gameName);
    if (!slot) {
        engine::trace("no save slot " + std::string(gameName));
        return engine::Value::object();
    }
    return *slot;
}

void ShellSide::storeData1(engine::Value levelSave) {
    if (auto s = shell()) s->storeData1(std::move(levelSave));
}

void ShellSide::MainMenu() {
    if (auto s = shell()) s->MainMenu();
}

void ShellSide::mutefun() {
    if (auto s = shell()) s->mutefun();
}

// Reads as sound effects off once the shell has gone.
bool ShellSide::effectsoundoff() const {
    auto s = shell();
    return s && s->effectsoundoff;
}

std::int64_t ShellSide::totalCoins() const {
    auto s = shell();
    return s ? s->coins().totalCoins : 0;
}

void ShellSide::updateCoins() {
    if (auto s = shell()) s->updateCoins();
}

void ShellSide::checkRFun() {
    if (auto s = shell()) s->checkRFun();
}

// The number is checked before the shell is locked, so a bad one is traced even when no shell is
// left.
void ShellSide::shared_object(int levelNumber) {
    if (!level_runtime::isLevelNumber(levelNumber)) {
        engine::trace("completion of level " + std::to_string(levelNumber) + " ignored");
        return;
    }
    if (auto s = shell()) s->shared_object(levelNumber);
}

void ShellSide::rFun() {
    if (auto s = shell()) s->rFun();
}

void ShellSide::walkthroughFun(int levelNumber) {
    if (!level_runtime::isLevelNumber(levelNumber)) {
        engine::trace("walkthrough of level " + std::to_string(levelNumber) + " ignored");
        return;
    }
    if (auto s = shell()) s->walkthroughFun(levelNumber);
}

void ShellSide::main_langfun() {
    if (auto s = shell()) s->main_langfun();
}

// With no shell left, onDone is dropped without being called, so a level must not count on an
// answer.
void ShellSide::deductSkipPuzzleCoins(engine::Value a, engine::Value b,
                                      std::function<void(bool)> onDone) {
    if (auto s = shell()) s->deductSkipPuzzleCoins(std::move(a), std::move(b), std::move(onDone));
}

}  // namespace shell
