// LevelState: the state record of one level visit (core members, the level's flags by name and
// directly, the input lock). The package's root owns it, so every visit starts from its defaults.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/display/container.h"

namespace level_runtime {

class LevelState {
public:
    // firstRoom: the room a new game starts in; puzzleCount: how many puzzlesolved<N> it has.
    LevelState(std::string firstRoom, int puzzleCount);
    virtual ~LevelState();
    LevelState(const LevelState&) = delete;
    LevelState& operator=(const LevelState&) = delete;

    // The board, the target of the input lock (stored by the board on "start" and "game").
    engine::Handle<engine::Container> stageIns;
    std::string currentlabel;
    int timeCount = 0;
    int hintnum = 0;
    int langvar = 1;

    // puzzlesolved<n> for n from 1 to puzzleCount(); any other n reads false, writes nothing.
    bool puzzlesolved(int n) const;
    void setPuzzlesolved(int n, bool value);
    int puzzleCount() const { return static_cast<int>(puzzles_.size()); }

    // Flags by name: "puzzlesolved7" and every flag the level declared. An undeclared name is
    // kept for the visit (and traced), so what was set reads back, but it is never restored.
    bool flag(std::string_view name) const;
    void setFlag(std::string_view name, bool value);
    bool declares(std::string_view name) const;
    // Every declared flag name, the puzzle family first: the keys sharedfun restores.
    const std::vector<std::string>& flagNames() const { return names_; }

    // Input lock on the board and everything on it; one switch, not a counter.
    void enablefalse();
    void enabletrue();
    bool inputLocked() const { return locked_; }

    // Back to a fresh game; touches neither the save record nor the board.
    void resets();
    const std::string& firstRoom() const { return firstRoom_; }

protected:
    // A level's own flag, held in a member of its subclass so that code can use it directly.
    void declare(std::string name, bool& member);

private:
    bool* find(std::string_view name) const;

    std::string firstRoom_;
    std::unique_ptr<bool[]> puzzles_storage_;
    std::vector<bool*> puzzles_;
    std::map<std::string, bool*, std::less<>> byName_;
    std::vector<std::string> names_;
    std::map<std::string, bool, std::less<>> undeclared_;
    bool locked_ = false;
};

}  // namespace level_runtime
