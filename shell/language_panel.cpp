/*
 * Turns a press on a numbered language button into the shell's language choice. A click handler
 * set up in wireButtons hands the pressed button to the caller's callback, and choose reads the
 * number out of that button's instance name. The number then drives all the rest: the text and
 * language name stored in ShellMc, the highlight, the caption and the continue button.
 */
#include "shell/language_panel.h"

#include <charconv>

#include "engine/display/events.h"
#include "level_runtime/language_names.h"
#include "shell/shell_mc.h"

namespace shell {

using level_runtime::kLanguageCount;
using level_runtime::kLanguageNames;
using level_runtime::makeLanguageArray;

LanguagePanel::LanguagePanel(std::string continueButton)
    : LanguageArray(makeLanguageArray()), continueButton_(std::move(continueButton)) {}

void LanguagePanel::wireButtons(std::string_view closeHandler, std::function<void()> onClose,
                                std::string_view selectHandler,
                                std::function<void(const engine::DisplayObject&)> onSelect) {
    engine::onClick(child("mcClose"), closeHandler, [onClose] { onClose(); });
    for (int n = 1; n <= kLanguageCount; ++n) {
        engine::DisplayObject* button = child("l" + std::to_string(n));
        // A panel without one of the buttons still works; the missing one is skipped.
        if (!button) continue;
        button->onClick(selectHandler, [onSelect, button] { onSelect(*button); });
    }
}

void LanguagePanel::choose(const engine::DisplayObject& button) {
    const std::string n = button.name().substr(1);
    int number = 0;
    const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), number);
    // The rest of the name must be a number to its last character: l7 gives 7, while lang_btn and
    // l7x leave the choice as it was.
    if (ec != std::errc() || end != n.data() + n.size()) return;
    if (number < 1 || number > kLanguageCount) return;
    ShellMc* shellMc = ShellMc::of(*this);
    if (!shellMc) return;
    shellMc->str3 = n;
    // The number is the index itself, with no minus one, so entry 1 belongs to button l1.
    shellMc->languge = LanguageArray[static_cast<std::size_t>(number)];
    highlightOnly(button.name());
    if (engine::Clip* caption = childAs<engine::Clip>("lang_btn"))
        caption->gotoAndStop(shellMc->languge);
    if (engine::Clip* go = shellMc->clipAt(continueButton_)) go->gotoAndStop(number);
}

void LanguagePanel::highlightOnly(std::string_view buttonName) {
    for (int n = 1; n <= kLanguageCount; ++n)
        if (engine::Clip* button = childAs<engine::Clip>("l" + std::to_string(n)))
            button->gotoAndStop(1);
    if (engine::Clip* chosen = childAs<engine::Clip>(buttonName)) chosen->gotoAndStop(2);
}

}  // namespace shell
