// Level 50's widgets: the runtime's families with the level's values, and its contraptions (the
// star panel with its candles and key box, the coin machine, the mannequin and its clothes).
#pragma once

#include <string>

#include "engine/library/library.h"
#include "level_runtime/reveal_take_widget.h"

namespace levels::level50 {

// A crowbar box: opened by the crowbar's rule; at its frame 24 the crowbar comes back to its
// slot, or leaves the strip after the fifth box; it then offers its mannequin piece.
class CrowbarBox : public level_runtime::RevealTakeWidget {
public:
    CrowbarBox(int box, int pieceKind, int hint);
};

// A candle's flame: lit from frame 2, it gives the match stick back at frame 14; burning at
// frame 15, where the fifth one opens the panel. Cut short, it gives the stick back at once.
class CandleFlame : public level_runtime::LevelWidget {
public:
    explicit CandleFlame(std::string litFlag);

private:
    void giveStickBack();
    std::string litFlag_;
    bool holdsStick_ = false;
};

// The star panel: its places and candle holders by the flags; on frame 2 it opens the key box.
class StarPanel : public level_runtime::LevelWidget {
public:
    explicit StarPanel(int hint);
};

// Registers every class of level 50's library that has behaviour, but the root and the board.
void addLevel50Widgets(engine::BehaviourRegistry& registry);

}  // namespace levels::level50
