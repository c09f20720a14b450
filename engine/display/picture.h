// Picture: one named picture of the library, drawn with its top-left corner at the origin.
#pragma once

#include <memory>

#include "engine/display/display_object.h"
#include "engine/display/symbol.h"

namespace engine {

class Picture : public DisplayObject {
public:
    explicit Picture(std::shared_ptr<const PictureDef> def);

    const PictureDef& def() const { return *def_; }
    const std::shared_ptr<const PictureDef>& defPtr() const { return def_; }
    Rect localBounds() const override { return {0, 0, def_->width, def_->height}; }

private:
    std::shared_ptr<const PictureDef> def_;
};

// A filled rectangle: backgrounds, veils and invisible hit areas (fill alpha 0 still hits).
class RectShape : public DisplayObject {
public:
    explicit RectShape(const RectDef& def) : def_(def) {}

    const RectDef& def() const { return def_; }
    void setFill(std::uint32_t color, double fillAlpha);
    Rect localBounds() const override { return {0, 0, def_.width, def_.height}; }

private:
    RectDef def_;
};

}  // namespace engine
