// TextField: a box of text drawn in one style. It never takes pointer input of its own.
#pragma once

#include <string>

#include "engine/display/display_object.h"
#include "engine/display/symbol.h"

namespace engine {

class TextField : public DisplayObject {
public:
    TextField();
    explicit TextField(const TextDef& def);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setColor(std::uint32_t rgb);
    double width() const { return width_; }
    double height() const { return height_; }
    void setSize(double width, double height);

    Rect localBounds() const override { return {0, 0, width_, height_}; }

private:
    std::string text_;
    TextStyle style_;
    double width_ = 100;
    double height_ = 20;
};

}  // namespace engine
