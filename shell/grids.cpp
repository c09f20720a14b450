// The grid clips' page scripts, and ShellMc's grid handlers under the game's names.
#include "shell/grids.h"

#include <charconv>
#include <string>

#include "engine/display/events.h"
#include "engine/display/text_field.h"
#include "shell/grid_screens.h"
#include "shell/shell_mc.h"

namespace shell {

// Zero can mean "not a level button" because a leading zero is refused: "L07" fails on its second
// character. "L5a" leaves a character unread and a number too big for int sets ec, so both give 0
// as well.
int levelButtonNumber(std::string_view name) {
    if (name.size() < 2 || name.front() != 'L' || name[1] < '1' || name[1] > '9') return 0;
    int n = 0;
    const auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    if (ec != std::errc() || end != name.data() + name.size()) return 0;
    return n;
}

GridClip::GridClip(const GridDef& grid) : grid_(grid) {
    // page is captured by value, since the loop variable changes while each script must keep its
    // own number.
    for (int page = 1; page <= grid_.pages(); ++page)
        addFrameScript(page, [this, page] { setUpPage(page); });
}

void GridClip::setUpPage(int page) {
    stop();
    const ShellMc* shellMc = ShellMc::of(*this);
    // Page 4 of levels 1-28 runs from 1 + 3 * 8 = 25 to 28, as lastOnPage cuts 32 down to the last
    // level.
    for (int n = grid_.firstOnPage(page); n <= grid_.lastOnPage(page); ++n) {
        auto* button = childAs<engine::Clip>("L" + std::to_string(n));
        if (!button) continue;
        // The picture goes by level number and the caption by place in the series: level 33 shows
        // frame 33 with the caption 33 - 29 + 1 = 5.
        button->gotoAndStop(n);
        button->setMouseChildren(false);
        if (auto* caption = dynamic_cast<engine::TextField*>(button->child("Txt")))
            caption->setText(std::to_string(grid_.caption(n)));
        // Progress is read only when the page script runs, so a level completed meanwhile gets its
        // mark when its page is next shown.
        if (shellMc && shellMc->progress().levelCompleted(n))
            if (auto* mark = button->childAs<engine::Clip>("Mc")) mark->gotoAndStop(2);
    }
}

void ShellMc::nextFun1() {
    grids().turnPage(kGridSeries1, +1);
}
// The handlers ending in 2 belong to levels 50-89 and those ending in 3 to levels 29-49, so the
// suffixes do not follow level order.
void ShellMc::nextFun2() {
    grids().turnPage(kGridSeries50, +1);
}
void ShellMc::nextFun3() {
    grids().turnPage(kGridSeries29, +1);
}
void ShellMc::prevFun1() {
    grids().turnPage(kGridSeries1, -1);
}
void ShellMc::prevFun2() {
    grids().turnPage(kGridSeries50, -1);
}
void ShellMc::prevFun3() {
    grids().turnPage(kGridSeries29, -1);
}
void ShellMc::checkfun() {
    grids().checkPaging(kGridSeries1);
}
// The paging checks are numbered differently from the handlers above: no suffix, 1 and 3 stand for
// levels 1-28, 50-89 and 29-49.
void ShellMc::checkfun1() {
    grids().checkPaging(kGridSeries50);
}
void ShellMc::checkfun3() {
    grids().checkPaging(kGridSeries29);
}
void ShellMc::fun1(const engine::DisplayObject* target) {
    grids().chooseLevel(kGridSeries1, target);
}
void ShellMc::fun2(const engine::DisplayObject* target) {
    grids().chooseLevel(kGridSeries50, target);
}
void ShellMc::fun3(const engine::DisplayObject* target) {
    grids().chooseLevel(kGridSeries29, target);
}

}  // namespace shell
