/*
 * Wires the paging buttons and the level grid on arrival, keeps the last page of each grid, and
 * turns a press on a level button into a package address and the move to "gamepage". The current
 * frame of TotalLevel serves as the page number: turnPage moves it and stores it, and arrive puts
 * it back. checkPaging reads that frame, so it has to run after the frame has changed.
 */
#include "shell/grid_screens.h"

#include <string>

#include "engine/display/events.h"
#include "shell/shell_mc.h"

namespace shell {

// Grids are told apart by address, not by content, so a copy of a GridDef would end up on Fframe4.
// The reference lets turnPage write through it.
int& GridScreens::pageMemory(const GridDef& grid) {
    if (&grid == &kGridSeries1) return Fframe2;
    if (&grid == &kGridSeries50) return Fframe3;
    return Fframe4;
}

void GridScreens::arrive(const GridDef& grid) {
    // The listeners keep a reference to grid, so it must outlive them, as the entries of kGrids
    // do.
    engine::onClick(shell_.child("prevBtn"), "prevFun", [this, &grid] { turnPage(grid, -1); });
    engine::onClick(shell_.child("nextBtn"), "nextFun", [this, &grid] { turnPage(grid, +1); });
    engine::Clip* levels = shell_.clipAt("TotalLevel");
    if (levels) levels->gotoAndStop(pageMemory(grid));
    shell_.update_ui();
    checkPaging(grid);
    if (levels)
        levels->addEventListener(engine::events::kClick, "fun",
                                 [this, &grid](engine::Event& e) { chooseLevel(grid, e.target); });
}

void GridScreens::turnPage(const GridDef& grid, int step) {
    engine::Clip* levels = shell_.clipAt("TotalLevel");
    if (!levels) return;
    if (step > 0)
        levels->nextFrame();
    else
        levels->prevFrame();
    // Read back from the clip rather than computed from step, so the memory holds the page really
    // reached.
    pageMemory(grid) = levels->currentFrame();
    checkPaging(grid);
}

void GridScreens::checkPaging(const GridDef& grid) {
    const engine::Clip* levels = shell_.clipAt("TotalLevel");
    if (!levels) return;
    const int page = levels->currentFrame();
    if (engine::DisplayObject* prev = shell_.child("prevBtn")) prev->setVisible(page != 1);
    if (engine::DisplayObject* next = shell_.child("nextBtn"))
        next->setVisible(page != grid.pages());
}

void GridScreens::chooseLevel(const GridDef& grid, const engine::DisplayObject* target) {
    const int n = target ? levelButtonNumber(target->name()) : 0;
    if (n == 0) return;  // the grid itself, or anything else that is not a level button
    shell_.str = n;
    shell_.ssst = n;
    // Level 90 leaves its number in str and ssst, but urlstr and the screen stay as they were.
    if (n > ShellMc::kGridLevels) return;
    const Settings& settings = shell_.context().settings;
    const std::string package = "Game" + std::to_string(n) + settings.packageEnding;
    shell_.urlstr =
        n == grid.packagedLevel ? package : settings.cloudHost + "rezezudararez/assets/" + package;
    shell_.gotoAndStop("gamepage");
}

}  // namespace shell
