/*
 * Writes pixels straight into the memory of a 32-bit surface. The upright calls (fill, copy,
 * stretch) cut their box to the clip and work row by row. The transformed ones share forEachSpan,
 * which runs the matrix backwards to find, for each row, the covered columns and the image
 * position they start from, and hands these to a lambda that blends or stores. The clip box starts
 * empty, so setClip has to come before any drawing, or nothing is drawn.
 */
#include "engine/render/surface_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/nearest_steps.h"
#include "engine/render/pixel_blend.h"

namespace engine {

namespace {

constexpr Uint32 kOpaque = kOpaquePixel;

// The pitch counts bytes, not pixels, so the row offset is added before the cast to Uint32.
inline Uint32* row(SDL_Surface* s, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
}

// Target columns [first, last] whose pixel centre t = x + 0.5 keeps 0 <= f0 + fx * t < size.
void narrow(double f0, double fx, double size, int& first, int& last) {
    // The position hardly changes along the row, so the row is wholly in or wholly out, and the
    // division below is avoided.
    if (std::abs(fx) < 1e-12) {
        if (f0 < 0 || f0 >= size) last = first - 1;
        return;
    }
    // With f0 = -2, fx = 0.5 and size = 4 the limits are t = 4 and t = 12, which gives columns 4
    // to 11: column 11 lands on 3.75, column 12 would land on 4.25. A negative fx swaps the two
    // limits, hence the min and max.
    const double a = -f0 / fx, b = (size - f0) / fx;
    const double lo = std::min(a, b), hi = std::max(a, b);
    first = std::max(first, static_cast<int>(std::ceil(lo - 0.5)));
    last = std::min(last, static_cast<int>(std::ceil(hi - 0.5)) - 1);
}

}  // namespace

// The alpha mask is not compared, so layouts with and without alpha both pass.
bool canvasCanDrawOn(const SDL_Surface* target) {
    const SDL_PixelFormat* f = target->format;
    return f->BytesPerPixel == 4 && f->Rmask == 0xff0000u && f->Gmask == 0xff00u &&
           f->Bmask == 0xffu;
}

void SurfaceCanvas::setClip(const SDL_Rect& clip) {
    const SDL_Rect whole{0, 0, target_->w, target_->h};
    // Cutting to the target here is what keeps later writes within its memory, since the drawing
    // calls test against clip_ alone. A clip with no overlap becomes an empty box.
    if (!SDL_IntersectRect(&clip, &whole, &clip_)) clip_ = {0, 0, 0, 0};
}

void SurfaceCanvas::fill(const SDL_Rect& box, Uint32 rgb, Uint8 alpha) {
    SDL_Rect r;
    if (alpha == 0 || !SDL_IntersectRect(&box, &clip_, &r)) return;
    if (alpha == 255) {
        SDL_FillRect(target_, &r, kOpaque | rgb);
        return;
    }
    for (int y = r.y; y < r.y + r.h; ++y) {
        Uint32* out = row(target_, y);
        for (int x = r.x; x < r.x + r.w; ++x) out[x] = blendPixel(out[x], rgb, alpha);
    }
}

void SurfaceCanvas::copy(SDL_Surface* image, int x, int y, Uint8 alpha, bool opaque) {
    SDL_Rect r;
    const SDL_Rect at{x, y, image->w, image->h};
    if (alpha == 0 || !SDL_IntersectRect(&at, &clip_, &r)) return;
    if (opaque && alpha == 255) {
        // Nothing shows through: rows are copied as they are.
        const auto bytes = static_cast<std::size_t>(r.w) * 4;
        // The offsets skip what the clip cut away: an image placed at x = -3 with the clip
        // starting at 0 is read from its column 3.
        for (int line = r.y; line < r.y + r.h; ++line) {
            const auto* from = static_cast<const Uint8*>(image->pixels) +
                               (line - y) * image->pitch + (r.x - x) * 4;
            std::memcpy(row(target_, line) + r.x, from, bytes);
        }
        return;
    }
    for (int line = r.y; line < r.y + r.h; ++line) {
        const auto* from =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image->pixels) +
                                            (line - y) * image->pitch) +
            (r.x - x);
        blendRow(row(target_, line) + r.x, from, r.w, alpha);
    }
}

void SurfaceCanvas::stretch(SDL_Surface* image, int x, int y, int w, int h, Uint8 alpha,
                            bool opaque) {
    SDL_Rect r;
    const SDL_Rect at{x, y, w, h};
    if (alpha == 0 || !SDL_IntersectRect(&at, &clip_, &r)) return;
    // The steps come from the full w and h, not the clipped box, so clipping does not change which
    // image pixel a target pixel takes.
    const NearestSteps across = NearestSteps::of(image->w, w), down = NearestSteps::of(image->h, h);
    // Every row takes the same columns.
    thread_local std::vector<Uint32> columns, picked;
    // The buffers keep their memory between calls on the same thread; only their length is set for
    // this clipped width.
    columns.resize(static_cast<std::size_t>(r.w));
    picked.resize(static_cast<std::size_t>(r.w));
    for (int k = 0; k < r.w; ++k) columns[k] = static_cast<Uint32>(across.at(r.x + k - x));
    const auto* pixels = static_cast<const Uint8*>(image->pixels);
    const bool plain = opaque && alpha == 255;
    const auto bytes = static_cast<std::size_t>(r.w) * 4;
    int lastSource = -1;
    for (int line = r.y; line < r.y + r.h; ++line) {
        const int source = down.at(line - y);
        Uint32* out = row(target_, line) + r.x;
        // When enlarging, several target rows share one source row, and the finished row above can
        // be copied. That holds only for plain drawing, as a blended row also depends on what lay
        // beneath it.
        if (plain && source == lastSource) {
            std::memcpy(out, row(target_, line - 1) + r.x, bytes);  // the row above again
            continue;
        }
        const auto* from = reinterpret_cast<const Uint32*>(pixels + source * image->pitch);
        if (plain) {
            for (int k = 0; k < r.w; ++k) out[k] = from[columns[k]];
        } else {
            for (int k = 0; k < r.w; ++k) picked[k] = from[columns[k]];
            blendRow(out, picked.data(), r.w, alpha);
        }
        lastSource = source;
    }
}

void SurfaceCanvas::transformed(SDL_Surface* image, const Rect& local, const Matrix& toTarget,
                                Uint32 rgb, Uint8 alpha) {
    if (alpha == 0) return;
    if (!image) {
        // With no image only the covered columns matter, so a 1 x 1 size stands in and the image
        // position is ignored.
        forEachSpan(1, 1, local, toTarget, [&](Uint32* out, int first, int last, Span) {
            for (int x = first; x <= last; ++x) out[x] = blendPixel(out[x], rgb, alpha);
        });
        return;
    }
    const auto* pixels = static_cast<const Uint8*>(image->pixels);
    const int pitch = image->pitch;
    forEachSpan(image->w, image->h, local, toTarget, [&](Uint32* out, int first, int last, Span s) {
        // The nearest image pixels of a stretch of the row, then blended all together.
        constexpr int kChunk = 64;
        Uint32 picked[kChunk];
        // Picking goes through a small stack buffer: a span of 150 pixels is blended as 64, 64 and
        // 22, with s carrying on from one piece to the next.
        for (int x = first; x <= last; x += kChunk) {
            const int n = std::min(kChunk, last - x + 1);
            for (int k = 0; k < n; ++k, s.u += s.du, s.v += s.dv)
                picked[k] =
                    reinterpret_cast<const Uint32*>(pixels + (s.v >> 16) * pitch)[s.u >> 16];
            blendRow(out + x, picked, n, alpha);
        }
    });
}

// There is no fill colour to fall back on, so image must not be null. Target pixels outside the
// spans keep what they held.
void SurfaceCanvas::rasterise(SDL_Surface* image, const Rect& local, const Matrix& toTarget) {
    const auto* pixels = static_cast<const Uint8*>(image->pixels);
    const int pitch = image->pitch;
    forEachSpan(image->w, image->h, local, toTarget, [&](Uint32* out, int first, int last, Span s) {
        for (int x = first; x <= last; ++x, s.u += s.du, s.v += s.dv)
            out[x] = reinterpret_cast<const Uint32*>(pixels + (s.v >> 16) * pitch)[s.u >> 16];
    });
}

template <typename Run>
void SurfaceCanvas::forEachSpan(int iw, int ih, const Rect& local, const Matrix& toTarget,
                                Run run) {
    // An empty box would mean dividing by a zero size below, and a matrix without an inverse has
    // no way back to the image.
    if (local.empty() || !toTarget.invertible()) return;
    // Rows and spans are worked out whole, in the matrix's own coordinates, and only then cut
    // to the clip box: so each pixel comes out the same wherever the clip and origin are.
    const SDL_Rect clip{clip_.x - origin_.x, clip_.y - origin_.y, clip_.w, clip_.h};
    const Rect bounds = toTarget.applyBounds(local);
    const int top = std::max(clip.y, static_cast<int>(std::floor(bounds.y)));
    const int bottom = std::min(clip.y + clip.h, static_cast<int>(std::ceil(bounds.bottom())));
    const int left = static_cast<int>(std::floor(bounds.x));
    const int right = static_cast<int>(std::ceil(bounds.right()));
    if (top >= bottom || std::max(left, clip.x) >= std::min(right, clip.x + clip.w)) return;

    // Target pixel centre -> image pixel: back through the transform, then local -> pixels,
    // stepped along each row in 16.16 fixed point.
    const double kx = iw / local.width, ky = ih / local.height;
    const Matrix back = toTarget.inverted();
    const double ua = kx * back.a, uc = kx * back.c, ut = kx * (back.tx - local.x);
    const double vb = ky * back.b, vd = ky * back.d, vt = ky * (back.ty - local.y);
    constexpr double kOne = 65536.0;
    // Edge to edge, the last texel sits on the far edge (so, on a pixel centre, is all but never
    // met), as in the renderer's own triangles.
    const double fu = edgeTexels_ && iw > 1 ? (iw - 1.0) / iw : 1.0;
    // With 4 image pixels the factor is 0.75, so positions 0 to 4 shrink to 0 to 3.
    const double fv = edgeTexels_ && ih > 1 ? (ih - 1.0) / ih : 1.0;
    const int du = static_cast<int>(std::lround(ua * fu * kOne));
    const int dv = static_cast<int>(std::lround(vb * fv * kOne));
    // In 16.16 an int holds image sizes up to 32767.
    const int maxU = iw * 65536, maxV = ih * 65536;
    for (int y = top; y < bottom; ++y) {
        const double py = y + 0.5;
        const double u0 = uc * py + ut, v0 = vd * py + vt;  // at t = 0 (t = x + 0.5)
        int first = left, last = right - 1;
        // Coverage is worked out without fu and fv; they only scale the image position taken
        // below.
        narrow(u0, ua, iw, first, last);
        narrow(v0, vb, ih, first, last);
        if (first > last) continue;
        const double t = first + 0.5;
        Span s{static_cast<int>(std::lround((u0 + ua * t) * fu * kOne)),
               static_cast<int>(std::lround((v0 + vb * t) * fv * kOne)), du, dv};
        // Rounding may put an end pixel just outside the image: those ends are left out.
        const auto inside = [&](int k) {
            // Widened because the step times a long row can pass the range of an int.
            const long long u = s.u + static_cast<long long>(du) * k;
            const long long v = s.v + static_cast<long long>(dv) * k;
            return u >= 0 && u < maxU && v >= 0 && v < maxV;
        };
        while (first <= last && !inside(0)) {
            // The position moves together with first, so s keeps describing the span's first
            // pixel.
            ++first;
            s.u += du;
            s.v += dv;
        }
        while (first <= last && !inside(last - first)) --last;
        if (first < clip.x) {
            const int skip = clip.x - first;
            first = clip.x;
            // Whole steps are added, so u and v are what stepping pixel by pixel from the uncut
            // start would have reached.
            s.u += du * skip;
            s.v += dv * skip;
        }
        last = std::min(last, clip.x + clip.w - 1);
        // The row pointer is shifted by the origin, so the lambdas can index it with x in matrix
        // coordinates. Both ends lie inside the image and the steps are even, so every pixel
        // between does too and needs no check.
        if (first <= last) run(row(target_, y + origin_.y) + origin_.x, first, last, s);
    }
}

}  // namespace engine
