// Internal to engine/render (uses SDL): lays out and rasterises a text field's text with
// SDL_ttf and HarfBuzz, one run per font, script and direction, lines broken at the box width.
// Every line stands in the Latin face's line box, centred on its own faces' ascent and descent,
// so Arabic and CJK lines sit where a Latin line of the same size would.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/geometry.h"
#include "engine/display/symbol.h"
#include "engine/render/font_files.h"

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Text drawn at some pixel scale: the surface and where it stands in the field's coordinates.
struct RenderedText {
    SurfacePtr surface;
    Rect local;
};

class TextPainter {
public:
    explicit TextPainter(FontFiles files);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    void setHanFace(FontFace face) { hanFace_ = face; }
    // pixelScale: device pixels per design unit; null surface when there is nothing to draw.
    RenderedText render(const std::string& text, const TextStyle& style, double boxWidth,
                        double pixelScale);

private:
    struct Line;
    TTF_Font* font(FontFace face, bool bold, int pixelSize);
    Line layOut(std::u32string_view text, bool bold, int pixelSize);

    FontFiles files_;
    FontFace hanFace_ = FontFace::CjkJapanese;
    std::map<std::tuple<FontFace, bool, int>, TTF_Font*> fonts_;
};

}  // namespace engine
