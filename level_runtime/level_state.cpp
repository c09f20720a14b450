/*
 * Keeps each declared flag as one bool reached two ways, directly or by name through a map of
 * pointers. The constructor declares the puzzle family, a subclass adds its own flags, and
 * undeclared names go to a separate map. The input lock is passed on to the board while one is
 * bound.
 */
#include "level_runtime/level_state.h"

#include "engine/core/trace.h"

namespace level_runtime {

// currentlabel copies the name before firstRoom_ takes it over, which holds because currentlabel
// is declared first.
LevelState::LevelState(std::string firstRoom, int puzzleCount)
    : currentlabel(firstRoom), firstRoom_(std::move(firstRoom)) {
    const int count = puzzleCount > 0 ? puzzleCount : 0;
    // One element extra, so puzzle n sits at index n; puzzles_ has no such gap, hence n - 1 in the
    // accessors.
    puzzles_storage_ = std::make_unique<bool[]>(static_cast<std::size_t>(count) + 1);
    for (int n = 1; n <= count; ++n) {
        bool& slot = puzzles_storage_[static_cast<std::size_t>(n)];
        slot = false;
        puzzles_.push_back(&slot);
        declare("puzzlesolved" + std::to_string(n), slot);
    }
}

LevelState::~LevelState() = default;

bool LevelState::puzzlesolved(int n) const {
    return n >= 1 && n <= puzzleCount() && *puzzles_[static_cast<std::size_t>(n - 1)];
}

void LevelState::setPuzzlesolved(int n, bool value) {
    if (n >= 1 && n <= puzzleCount()) *puzzles_[static_cast<std::size_t>(n - 1)] = value;
}

void LevelState::declare(std::string name, bool& member) {
    member = false;
    // A name declared twice stays bound to its first member and is listed once.
    if (byName_.emplace(name, &member).second) names_.push_back(std::move(name));
}

bool* LevelState::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

bool LevelState::declares(std::string_view name) const {
    return find(name) != nullptr;
}

bool LevelState::flag(std::string_view name) const {
    if (const bool* f = find(name)) return *f;
    auto it = undeclared_.find(name);
    return it != undeclared_.end() && it->second;
}

void LevelState::setFlag(std::string_view name, bool value) {
    if (bool* f = find(name)) {
        *f = value;
        return;
    }
    // A level that sets a flag it never declared would lose it on resume: say so.
    engine::trace("level state: flag '" + std::string(name) + "' is not declared");
    undeclared_.insert_or_assign(std::string(name), value);
}

void LevelState::enablefalse() {
    // Recorded even without a board, so inputLocked() still answers.
    locked_ = true;
    if (auto board = stageIns.lock()) {
        board->setMouseEnabled(false);
        board->setMouseChildren(false);
    }
}

void LevelState::enabletrue() {
    locked_ = false;
    if (auto board = stageIns.lock()) {
        board->setMouseEnabled(true);
        board->setMouseChildren(true);
    }
}

void LevelState::resets() {
    timeCount = 0;
    currentlabel = firstRoom_;
    hintnum = 0;
    langvar = 1;
    // Writes through the pointers, so a subclass's own members are cleared too; the input lock is
    // left as it was.
    for (auto& [name, f] : byName_) *f = false;
    undeclared_.clear();
}

}  // namespace level_runtime
