// GridScreens: the shell's three level-grid screens: set-up on arrival, paging with a page
// memory per grid, and the choice of a level by a press on its button.
#pragma once

#include "shell/grids.h"

namespace engine {
class DisplayObject;
}

namespace shell {

class ShellMc;

class GridScreens {
public:
    explicit GridScreens(ShellMc& shell) : shell_(shell) {}

    // The page each grid shows on arrival (the last one turned to).
    int Fframe2 = 1, Fframe3 = 1, Fframe4 = 1;

    // The frame script of the grid's screen.
    void arrive(const GridDef& grid);
    void turnPage(const GridDef& grid, int step);
    void checkPaging(const GridDef& grid);
    // A press on TotalLevel; target is what the pointer reached.
    void chooseLevel(const GridDef& grid, const engine::DisplayObject* target);

private:
    int& pageMemory(const GridDef& grid);

    ShellMc& shell_;
};

}  // namespace shell
