/*
 * Sets up the controller clip: its constructor creates the three helpers and ties screen code to
 * frame numbers, so moving the playhead is what starts a screen. The lookups at the end let other
 * code find the ShellMc above an object, or a named part of the current screen.
 */
#include "shell/shell_mc.h"

#include <stdexcept>
#include <string>

#include "engine/display/text_field.h"
#include "level_runtime/language_names.h"
#include "shell/grid_screens.h"

namespace shell {

using level_runtime::kLanguageCount;
using level_runtime::kLanguageNames;
using level_runtime::makeLanguageArray;

// The helpers receive *this while the ShellMc is still being built, and progress_ comes last, so
// their constructors must not use the shell's other parts.
ShellMc::ShellMc(ShellContext& context)
    : context_(context),
      grids_(std::make_unique<GridScreens>(*this)),
      coins_(std::make_unique<CoinEconomy>(*this)),
      progress_(std::make_unique<ProgressRecord>(*this)) {
    resetFields();
    addFrameScript(1, [this] { startUp(); });
    addFrameScript(2, [this] { languageScreen(); });
    addFrameScript(4, [this] { seriesScreen(); });
    // The numbers are the timeline's frames: 6, 7 and 8 open the grids for series 1, 50 and 29, in
    // that order.
    addFrameScript(6, [this] { grids_->arrive(kGridSeries1); });
    addFrameScript(7, [this] { grids_->arrive(kGridSeries50); });
    addFrameScript(8, [this] { grids_->arrive(kGridSeries29); });
    addFrameScript(10, [this] { loadingPage(); });
}

ShellMc::~ShellMc() = default;

// The walk starts at the object itself, so a ShellMc passed in is its own answer.
ShellMc* ShellMc::of(const engine::DisplayObject& inside) {
    for (const engine::DisplayObject* at = &inside; at; at = at->parent())
        if (auto* shellMc = dynamic_cast<const ShellMc*>(at)) return const_cast<ShellMc*>(shellMc);
    return nullptr;
}

// The start values the member initialisers cannot give; children built before the start-up
// script already see them (caption clips read `languge` on their first frame).
void ShellMc::resetFields() {
    progress_->clear();
    LanguageArray = makeLanguageArray();
}

engine::Clip* ShellMc::clipAt(std::string_view path) const {
    engine::DisplayObject* o = find(path);
    return o ? o->asClip() : nullptr;
}

engine::Container* ShellMc::containerAt(std::string_view path) const {
    engine::DisplayObject* o = find(path);
    return o ? o->asContainer() : nullptr;
}

}  // namespace shell
