// Internal to engine/render (uses SDL): the flat list of what one frame draws, in drawing order,
// and the pixel boxes that differ between two such lists (so only those are drawn again).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

class DisplayObject;

struct DrawItem {
    enum class Kind : std::uint8_t {
        Copy,        // image at its own size, axis-aligned: a plain blit
        Stretch,     // image stretched axis-aligned to `size` (nearest pixel)
        Fill,        // solid axis-aligned box
        Transformed  // image or solid box under scale, rotation, flip or skew
    };
    const DisplayObject* object = nullptr;
    Kind kind = Kind::Fill;
    SDL_Surface* image = nullptr;  // ARGB8888; null for a solid box
    std::uint64_t imageId = 0;     // never reused, unlike surface addresses
    // A picture under rotation, flip, skew or scale: drawn directly (Transformed) or copied from
    // its raster (image), with the same pixels either way; imageId names the picture.
    bool turned = false;
    bool edgeTexels = false;  // turned: texels spread as by triangles (see SurfaceCanvas)
    bool opaque = false;      // the image has no transparent pixel
    Matrix toTarget;          // local coordinates -> target pixels
    Rect local;               // the image or box in local coordinates
    Uint32 rgb = 0;           // colour of a solid box
    Uint8 alpha = 255;
    SDL_Rect clip{0, 0, 0, 0};  // the masks above it and the target
    SDL_Rect box{0, 0, 0, 0};   // every pixel it may touch, inside clip
    SDL_Point at{0, 0};         // where a copy's (or turned picture's) corner lands
    SDL_Point size{0, 0};       // a stretch's whole size
};

// Whether two items of the same object leave the same pixels.
bool sameLook(const DrawItem& a, const DrawItem& b);

// Adds the boxes where `after` may look different from `before`: the old and new box of each
// object whose look changed, and of every object added, removed or moved in the drawing order.
// Each object stands in a list at most once.
void addChangedBoxes(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after,
                     std::vector<SDL_Rect>& boxes);

// Keeps the boxes inside the screen and joins those whose union costs no more than drawing
// both; when they cover most of the screen, the whole screen is one box.
void mergeBoxes(std::vector<SDL_Rect>& boxes, const SDL_Rect& screen);

}  // namespace engine
