// Internal to engine/render (uses SDL): lays out and rasterises a text field's text with
// SDL_ttf and HarfBuzz, one run per font, script and direction, lines broken at the box width.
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
    std::vector<std::u32string> breakLines(const std::u32string& text, bool bold, int pixelSize,
                                           double maxWidth, bool wrap);

    FontFiles files_;
    FontFace hanFace_ = FontFace::CjkJapanese;
    std::map<std::tuple<FontFace, bool, int>, TTF_Font*> fonts_;
};

}  // namespace engine
