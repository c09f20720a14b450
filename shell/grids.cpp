// The three level grids: set-up on arrival, paging with a page memory per grid, the page
// scripts of the grid clips, and the choice of a level by a press on its button.
#include "shell/grids.h"

#include <charconv>
#include <string>

#include "engine/display/events.h"
#include "engine/display/text_field.h"
#include "shell/shell_mc.h"

namespace shell {

int levelButtonNumber(std::string_view name) {
    if (name.size() < 2 || name.front() != 'L' || name[1] < '1' || name[1] > '9') return 0;
    int n = 0;
    const auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    if (ec != std::errc() || end != name.data() + name.size()) return 0;
    return n;
}

GridClip::GridClip(const GridDef& grid) : grid_(grid) {
    for (int page = 1; page <= grid_.pages(); ++page)
        addFrameScript(page, [this, page] { setUpPage(page); });
}

void GridClip::setUpPage(int page) {
    stop();
    const ShellMc* shellMc = ShellMc::of(*this);
    for (int n = grid_.firstOnPage(page); n <= grid_.lastOnPage(page); ++n) {
        auto* button = childAs<engine::Clip>("L" + std::to_string(n));
        if (!button) continue;
        button->gotoAndStop(n);
        button->setMouseChildren(false);
        if (auto* caption = dynamic_cast<engine::TextField*>(button->child("Txt")))
            caption->setText(std::to_string(grid_.caption(n)));
        if (shellMc && shellMc->levelCompleted(n))
            if (auto* mark = button->childAs<engine::Clip>("Mc")) mark->gotoAndStop(2);
    }
}

bool ShellMc::levelCompleted(int n) const {
    return sharedobj.data.boolAt("Game" + std::to_string(n));
}

int& ShellMc::pageMemory(const GridDef& grid) {
    if (&grid == &kGridSeries1) return Fframe2;
    if (&grid == &kGridSeries50) return Fframe3;
    return Fframe4;
}

void ShellMc::gridScreen(const GridDef& grid) {
    if (engine::DisplayObject* prev = child("prevBtn"))
        prev->addEventListener(engine::events::kClick, "prevFun",
                               [this, &grid](engine::Event&) { turnPage(grid, -1); });
    if (engine::DisplayObject* next = child("nextBtn"))
        next->addEventListener(engine::events::kClick, "nextFun",
                               [this, &grid](engine::Event&) { turnPage(grid, +1); });
    engine::Clip* levels = clipAt("TotalLevel");
    if (levels) levels->gotoAndStop(pageMemory(grid));
    update_ui();
    checkPaging(grid);
    if (levels)
        levels->addEventListener(engine::events::kClick, "fun",
                                 [this, &grid](engine::Event& e) { chooseLevel(grid, e.target); });
}

void ShellMc::turnPage(const GridDef& grid, int step) {
    engine::Clip* levels = clipAt("TotalLevel");
    if (!levels) return;
    if (step > 0)
        levels->nextFrame();
    else
        levels->prevFrame();
    pageMemory(grid) = levels->currentFrame();
    checkPaging(grid);
}

void ShellMc::checkPaging(const GridDef& grid) {
    const engine::Clip* levels = clipAt("TotalLevel");
    if (!levels) return;
    const int page = levels->currentFrame();
    if (engine::DisplayObject* prev = child("prevBtn")) prev->setVisible(page != 1);
    if (engine::DisplayObject* next = child("nextBtn")) next->setVisible(page != grid.pages());
}

void ShellMc::chooseLevel(const GridDef& grid, const engine::DisplayObject* target) {
    const int n = target ? levelButtonNumber(target->name()) : 0;
    if (n == 0) return;  // the grid itself, or anything else that is not a level button
    str = n;
    ssst = n;
    if (n > kGridLevels) return;
    const Settings& settings = context_.settings;
    const std::string package = "Game" + std::to_string(n) + settings.packageEnding;
    urlstr =
        n == grid.packagedLevel ? package : settings.cloudHost + "rezezudararez/assets/" + package;
    gotoAndStop("gamepage");
}

void ShellMc::nextFun1() {
    turnPage(kGridSeries1, +1);
}
void ShellMc::nextFun2() {
    turnPage(kGridSeries50, +1);
}
void ShellMc::nextFun3() {
    turnPage(kGridSeries29, +1);
}
void ShellMc::prevFun1() {
    turnPage(kGridSeries1, -1);
}
void ShellMc::prevFun2() {
    turnPage(kGridSeries50, -1);
}
void ShellMc::prevFun3() {
    turnPage(kGridSeries29, -1);
}
void ShellMc::checkfun() {
    checkPaging(kGridSeries1);
}
void ShellMc::checkfun1() {
    checkPaging(kGridSeries50);
}
void ShellMc::checkfun3() {
    checkPaging(kGridSeries29);
}
void ShellMc::fun1(const engine::DisplayObject* target) {
    chooseLevel(kGridSeries1, target);
}
void ShellMc::fun2(const engine::DisplayObject* target) {
    chooseLevel(kGridSeries50, target);
}
void ShellMc::fun3(const engine::DisplayObject* target) {
    chooseLevel(kGridSeries29, target);
}

}  // namespace shell
