/*
 * Builds dialogs from the bottom up: makeDialog gives a veil and a box not yet on the stage, boxOf
 * finds the box, and addText and addButton fill it. After that showOnTop puts the dialog on the
 * stage and close takes it off.
 */
#include "engine/services/stand_in_overlay.h"

#include "engine/display/picture.h"

namespace engine::stand_in {

namespace {

constexpr std::uint32_t kVeilColour = 0x000000;
constexpr std::uint32_t kBoxColour = 0xF4F1EA;
constexpr std::uint32_t kButtonColour = 0x3A6EA5;
constexpr std::uint32_t kTextColour = 0x202020;

}  // namespace

ContainerPtr makeDialog(const std::string& name, double width, double height) {
    auto dialog = std::make_shared<Container>();
    dialog->setName(name);
    auto veil =
        std::make_shared<RectShape>(RectDef{Stage::kWidth, Stage::kHeight, kVeilColour, 0.6});
    veil->setName("veil");
    dialog->addChild(veil);
    auto box = std::make_shared<Container>();
    box->setName("box");
    // Half of the space left over goes on each side; a box as wide as the stage would start at x =
    // 0.
    box->setPosition((Stage::kWidth - width) / 2, (Stage::kHeight - height) / 2);
    auto panel = std::make_shared<RectShape>(RectDef{width, height, kBoxColour, 1});
    panel->setName("panel");
    box->addChild(panel);
    dialog->addChild(box);
    return dialog;
}

// Needs a dialog from makeDialog: the child is looked up by its name and dereferenced at once.
Container& boxOf(Container& dialog) {
    return *dialog.childAs<Container>("box");
}

TextField& addText(Container& box, const std::string& name, const std::string& text, double y,
                   double size, bool bold) {
    // The width comes from what the box already holds, so the panel must be in it first. A panel
    // 400 wide gives text 360 wide, with 20 free on each side.
    const double width = box.localBounds().width - 40;
    TextDef def{text, TextStyle{size, kTextColour, TextAlign::Center, bold, true}, width,
                size * 1.6};
    auto field = std::make_shared<TextField>(def);
    field->setName(name);
    field->setPosition(20, y);
    box.addChild(field);
    return *field;
}

Container& addButton(Container& box, const std::string& name, const std::string& caption, double x,
                     double y, std::function<void()> onClick) {
    auto button = std::make_shared<Container>();
    button->setName(name);
    button->setPosition(x, y);
    button->setButtonMode(true);
    // Lets the button take the pointer as one target, rather than its rectangle or label.
    button->setMouseChildren(false);
    button->addChild(
        std::make_shared<RectShape>(RectDef{kButtonWidth, kButtonHeight, kButtonColour, 1}));
    TextDef def{caption, TextStyle{16, 0xFFFFFF, TextAlign::Center, true, false}, kButtonWidth, 24};
    auto label = std::make_shared<TextField>(def);
    label->setName("label");
    label->setY(8);
    button->addChild(label);
    // onClick must hold a function: calling an empty std::function throws std::bad_function_call.
    button->onClick("standInButton", [onClick = std::move(onClick)] { onClick(); });
    box.addChild(button);
    return *button;
}

void showOnTop(Stage& stage, const ContainerPtr& dialog) {
    stage.addChild(dialog);
}

// A null dialog, or one without a parent, is left as it is.
void close(const ContainerPtr& dialog) {
    if (dialog && dialog->parent()) dialog->parent()->removeChild(dialog.get());
}

}  // namespace engine::stand_in
