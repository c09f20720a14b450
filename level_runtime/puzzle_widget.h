// PuzzleWidget: parts with a target state, gate flags and a solved flag; solved, it opens and
// offers its reward. Kind DialPuzzle: each click moves a part one frame on, stopping on its last.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level_runtime/level_widget.h"
#include "level_runtime/widget_take.h"

namespace level_runtime {

enum class Opening {
    PlayFromFrame2,  // the opening animation plays to the end frame
    JumpToEnd,       // straight to the final state
};

struct PuzzleSetup {
    std::vector<std::string> parts;  // n1, n2, ...
    std::string solvedFlag;
    std::vector<std::string> gates;  // all must hold for the check to succeed
    int endFrame = 2;
    std::optional<std::string> endLabel;  // unset: the level's habit
    std::vector<Offer> rewards;           // offered on the end frame
    bool unlocksWhenShown = true;
    std::vector<int> removesOnSuccess;  // kinds taken out of the inventory at success
    std::string successSound;           // played at success
    std::string frame2Sound;            // played as the opening starts
    Opening opening = Opening::PlayFromFrame2;
    std::optional<int> openingDelayMs;     // unset: the level's habit
    std::optional<bool> locksOnFrame2;     // unset: the level's habit
    std::optional<std::string> partSound;  // unset: the level's part-click sound
    int hint = 0;
    int hintFrame = 2;
    std::string followOnFlag;  // set and saved on the end frame
    std::string partHandler = "clickFun";
};

class PuzzleWidget : public LevelWidget {
public:
    explicit PuzzleWidget(PuzzleSetup setup);

    // A part's click: its sound, the part's change, the check.
    void clickFun(engine::Clip& part);
    // The check: every part on target and every gate holding → success.
    void clickFun1();
    const PuzzleSetup& setup() const { return setup_; }
    engine::Clip* part(std::size_t index) const;

protected:
    virtual void changePart(engine::Clip& part) = 0;
    virtual bool partsOnTarget() const = 0;
    // Frame 1 of an unsolved puzzle, before its parts listen (parts back to their rest).
    virtual void resetParts() {}
    // Listeners off, flag set and saved, removals, sound, then the opening (after its delay).
    virtual void succeed();
    void startOpening();

private:
    void shown();
    void ended();
    void listen(bool on);

    PuzzleSetup setup_;
};

// How a dial part keeps its state.
enum class DialState {
    Frame,  // its frame number, moved on by one (no wrap)
    Alpha,  // its alpha, 1 or 0, flipped (toggle cells)
};

class DialPuzzle : public PuzzleWidget {
public:
    DialPuzzle(PuzzleSetup setup, std::vector<int> targets, DialState state = DialState::Frame);

private:
    void changePart(engine::Clip& part) override;
    bool partsOnTarget() const override;
    void resetParts() override;
    int stateOf(const engine::Clip& part) const;

    std::vector<int> targets_;
    DialState state_;
};

}  // namespace level_runtime
