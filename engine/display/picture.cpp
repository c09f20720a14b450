/*
 * Guarantees pictures a definition and reports each rectangle refill as a change.
 */
#include "engine/display/picture.h"

namespace engine {

Picture::Picture(std::shared_ptr<const PictureDef> def) : def_(std::move(def)) {
    // A null def becomes a 0 x 0 one, as localBounds() dereferences it.
    if (!def_) def_ = std::make_shared<PictureDef>();
}

void RectShape::setFill(std::uint32_t color, double fillAlpha) {
    def_.color = color;
    def_.fillAlpha = fillAlpha;
    noteChange();
}

}  // namespace engine
