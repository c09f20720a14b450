// Building blocks of the desktop stand-ins' windows: a dialog over the whole stage (a veil
// that catches the pointer and a centred box), text lines and buttons, all plain display objects.
#pragma once

#include <functional>
#include <string>

#include "engine/display/container.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"

namespace engine::stand_in {

inline constexpr double kButtonWidth = 140;
inline constexpr double kButtonHeight = 36;

// A dialog named `name`: child "veil" (the whole stage, dimmed) and child "box" (the panel,
// width x height, centred), to which the texts and buttons go.
ContainerPtr makeDialog(const std::string& name, double width, double height);
Container& boxOf(Container& dialog);

TextField& addText(Container& box, const std::string& name, const std::string& text, double y,
                   double size = 16, bool bold = false);

// A button: a Container in button mode with a filled rectangle and its caption ("label").
Container& addButton(Container& box, const std::string& name, const std::string& caption, double x,
                     double y, std::function<void()> onClick);

// Puts the dialog on top of everything on the stage.
void showOnTop(Stage& stage, const ContainerPtr& dialog);
void close(const ContainerPtr& dialog);

}  // namespace engine::stand_in
