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

ShellMc::ShellMc(ShellContext& context)
    : context_(context),
      grids_(std::make_unique<GridScreens>(*this)),
      coins_(std::make_unique<CoinEconomy>(*this)) {
    resetFields();
    addFrameScript(1, [this] { startUp(); });
    addFrameScript(2, [this] { languageScreen(); });
    addFrameScript(4, [this] { seriesScreen(); });
    addFrameScript(6, [this] { grids_->arrive(kGridSeries1); });
    addFrameScript(7, [this] { grids_->arrive(kGridSeries50); });
    addFrameScript(8, [this] { grids_->arrive(kGridSeries29); });
    addFrameScript(10, [this] { loadingPage(); });
}

ShellMc::~ShellMc() = default;

ShellMc* ShellMc::of(const engine::DisplayObject& inside) {
    for (const engine::DisplayObject* at = &inside; at; at = at->parent())
        if (auto* shellMc = dynamic_cast<const ShellMc*>(at)) return const_cast<ShellMc*>(shellMc);
    return nullptr;
}

// The start values the member initialisers cannot give; children built before the start-up
// script already see them (caption clips read `languge` on their first frame).
void ShellMc::resetFields() {
    for (int n = 1; n <= kLevelSlots; ++n)
        games_[static_cast<std::size_t>(n)] = engine::Value::object();
    LanguageArray = makeLanguageArray();
    sharedobj3 = engine::Value::object();
    sharedobj3.set("data", engine::Value::object());
}

engine::Value& ShellMc::game(int n) {
    if (n < 1 || n > kLevelSlots) throw std::out_of_range("no level slot Game" + std::to_string(n));
    return games_[static_cast<std::size_t>(n)];
}

engine::Value* ShellMc::gameByName(std::string_view name) {
    constexpr std::string_view kPrefix = "Game";
    if (name.substr(0, kPrefix.size()) != kPrefix) return nullptr;
    const std::string_view digits = name.substr(kPrefix.size());
    if (digits.empty() || digits.size() > 3 || digits.front() == '0') return nullptr;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return nullptr;
        n = n * 10 + (c - '0');
    }
    if (n > kLevelSlots) return nullptr;
    return &games_[static_cast<std::size_t>(n)];
}

bool ShellMc::isWalkthroughEnabled_level_id(int n) const {
    return n >= 1 && n <= kLevelSlots && walkthroughEnabled_[static_cast<std::size_t>(n)];
}

void ShellMc::setWalkthroughEnabled(int n, bool on) {
    if (n >= 1 && n <= kLevelSlots) walkthroughEnabled_[static_cast<std::size_t>(n)] = on;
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
