/*
 * Holds the text, style and size of a text box. Its setters store the new value and then call
 * noteChange, except that setText returns early when the string is the same.
 */
#include "engine/display/text_field.h"

namespace engine {

TextField::TextField() {
    setMouseEnabled(false);
}

TextField::TextField(const TextDef& def)
    : text_(def.text), style_(def.style), width_(def.width), height_(def.height) {
    setMouseEnabled(false);
}

void TextField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    noteChange();
}

void TextField::setStyle(const TextStyle& style) {
    style_ = style;
    noteChange();
}

void TextField::setColor(std::uint32_t rgb) {
    style_.color = rgb;
    noteChange();
}

void TextField::setSize(double width, double height) {
    width_ = width;
    height_ = height;
    noteChange();
}

}  // namespace engine
