// Internal to engine/render (uses SDL): draws filled boxes and pictures onto a 32-bit XRGB or
// ARGB surface in software, inside a clip box, with any affine transform and an alpha factor.
#pragma once

#include <SDL.h>

#include "engine/core/geometry.h"

namespace engine {

// Whether the canvas can draw straight onto this surface (32 bits, red-green-blue in the low
// three bytes); other formats go through a back buffer of that layout.
bool canvasCanDrawOn(const SDL_Surface* target);

class SurfaceCanvas {
public:
    explicit SurfaceCanvas(SDL_Surface* target) : target_(target) {}

    // Every drawing call keeps inside this box (pixels of the target).
    void setClip(const SDL_Rect& clip);
    // How transformed() and rasterise() spread the image over `local`: texel centres evenly
    // (false), or the first and last texels on the edges, as the renderer's triangles did.
    void setEdgeTexels(bool edgeToEdge) { edgeTexels_ = edgeToEdge; }
    // The target pixel where the matrices of transformed() and rasterise() have their origin.
    void setOrigin(SDL_Point origin) { origin_ = origin; }
    void fill(const SDL_Rect& box, Uint32 rgb, Uint8 alpha);
    // An unscaled copy of an ARGB8888 image with its top-left corner at (x, y).
    void copy(SDL_Surface* image, int x, int y, Uint8 alpha, bool opaque);
    // The image stretched to w x h with its top-left corner at (x, y), each pixel taking the
    // nearest image pixel as the platform's stretch would (see NearestSteps).
    void stretch(SDL_Surface* image, int x, int y, int w, int h, Uint8 alpha, bool opaque);
    // The image stretched over `local` and carried to the target by `toTarget`: each target
    // pixel whose centre falls inside takes the nearest image pixel. A null image fills with rgb.
    void transformed(SDL_Surface* image, const Rect& local, const Matrix& toTarget, Uint32 rgb,
                     Uint8 alpha);

    // The same mapping into a transparent image of its own: image pixels are written as they
    // are, so that the result can later be copied with blending like any picture.
    void rasterise(SDL_Surface* image, const Rect& local, const Matrix& toTarget);

private:
    struct Span {
        int u, v, du, dv;  // image position of the first pixel and its step, 16.16
    };
    template <typename Run>
    void forEachSpan(int imageWidth, int imageHeight, const Rect& local, const Matrix& toTarget,
                     Run run);

    SDL_Surface* target_;
    SDL_Rect clip_{0, 0, 0, 0};
    bool edgeTexels_ = false;
    SDL_Point origin_{0, 0};
};

}  // namespace engine
