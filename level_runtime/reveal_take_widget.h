// RevealTakeWidget: an animation that ends by offering one to six pickup children. It rests on
// frame 1 until its open flags hold, then on its end frame with the children offered.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level_runtime/level_widget.h"
#include "level_runtime/widget_take.h"

namespace level_runtime {

struct RevealSetup {
    std::vector<std::string> openFlags;   // all hold: shown at the end frame
    int endFrame = 2;                     // its script stops, unlocks and offers the children
    std::optional<std::string> endLabel;  // unset: the level's habit ("" forces the frame)
    std::vector<Offer> offers;
    bool unlocksWhenShown = true;  // frame 1 switches the input lock off
    int lockFrame = 0;             // the frame that switches the lock on (0: none)
    int hint = 0;                  // the hint button refreshed, and on which frame
    int hintFrame = 2;
    std::vector<std::string> hiddenUntilOpen;  // children kept out of sight on frame 1
    // Opened by its own click: stop listening, set and save ownFlag, the sound, play from 2.
    bool opensOnClick = false;
    std::string ownFlag;
    std::string openSound;
    bool clickCursor = false;
    std::string clickHandler = "movefun";
};

class RevealTakeWidget : public LevelWidget {
public:
    explicit RevealTakeWidget(RevealSetup setup);

    // The own click's trigger (also what a parent or the board may call).
    void open();
    const RevealSetup& setup() const { return setup_; }

private:
    void shown();
    void ended();

    RevealSetup setup_;
};

}  // namespace level_runtime
