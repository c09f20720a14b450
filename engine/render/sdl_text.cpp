#include "engine/render/sdl_text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/trace.h"
#include "engine/render/line_breaks.h"

namespace engine {

namespace {

constexpr std::size_t kMaxOpenFonts = 48;  // sizes come and go with tweens; keep memory bounded
// One text opens at most one font per face (a single size and weight).
constexpr std::size_t kFacesPerText = static_cast<std::size_t>(FontFace::CjkTraditional) + 1;

struct PlacedRun {
    TTF_Font* font = nullptr;
    std::string utf8;
    const char* script = "Latn";
    bool rightToLeft = false;
    int width = 0;
};

void prepare(TTF_Font* font, const PlacedRun& run) {
    TTF_SetFontScriptName(font, run.script);
    TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
}

}  // namespace

struct TextPainter::Line {
    std::vector<PlacedRun> runs;
    int width = 0;
    int ascent = 0;   // the largest of its faces' ascents
    int descent = 0;  // and descents (below the baseline, positive)
};

TextPainter::TextPainter(FontFiles files) : files_(std::move(files)) {
    if (TTF_Init() != 0) trace(std::string("text: TTF_Init failed: ") + TTF_GetError());
}

TextPainter::~TextPainter() {
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
    TTF_Quit();
}

TTF_Font* TextPainter::font(FontFace face, bool bold, int pixelSize) {
    const auto key = std::make_tuple(face, bold, pixelSize);
    if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const FontFile file = files_.face(face, bold);
    TTF_Font* f = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.faceIndex);
    if (!f) {
        trace("text: cannot open " + file.path + ": " + TTF_GetError());
        return nullptr;
    }
    // A face with no bold file of its own is emboldened by the rasteriser.
    if (bold && files_.face(face, true).path == files_.face(face, false).path) {
        TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts_[key] = f;
    return f;
}

TextPainter::Line TextPainter::layOut(std::u32string_view text, bool bold, int pixelSize) {
    Line line;
    const GlyphCoverage covers = [&](FontFace face, char32_t c) {
        TTF_Font* f = font(face, bold, pixelSize);
        return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(c)) != 0;
    };
    for (TextRun& run : visualRuns(text, hanFace_, covers)) {
        PlacedRun placed{font(run.face, bold, pixelSize), std::move(run.utf8), run.script,
                         run.rightToLeft};
        if (!placed.font) placed.font = font(FontFace::Sans, bold, pixelSize);
        if (!placed.font) continue;
        prepare(placed.font, placed);
        int h = 0;
        TTF_SizeUTF8(placed.font, placed.utf8.c_str(), &placed.width, &h);
        line.width += placed.width;
        line.ascent = std::max(line.ascent, TTF_FontAscent(placed.font));
        line.descent = std::max(line.descent, -TTF_FontDescent(placed.font));
        line.runs.push_back(std::move(placed));
    }
    return line;
}

RenderedText TextPainter::render(const std::string& text, const TextStyle& style, double boxWidth,
                                 double pixelScale) {
    // Fonts are closed only here, between texts: the lines below hold the fonts they opened.
    if (fonts_.size() + kFacesPerText > kMaxOpenFonts) {
        for (auto& [k, f] : fonts_) TTF_CloseFont(f);
        fonts_.clear();
    }
    const int pixelSize = std::max(1, static_cast<int>(std::lround(style.size * pixelScale)));
    const double boxPixels = boxWidth * pixelScale;
    // The Latin face gives every line its box: the art is laid out for it.
    TTF_Font* latin = font(FontFace::Sans, style.bold, pixelSize);
    if (!latin || text.empty()) return {};
    const int lineSkip = TTF_FontLineSkip(latin);
    const double latinMiddle = (TTF_FontAscent(latin) - TTF_FontDescent(latin)) / 2.0;
    const TextWidth measure = [&](std::u32string_view piece) {
        return static_cast<double>(layOut(piece, style.bold, pixelSize).width);
    };
    std::vector<Line> lines;
    for (const auto& l : breakLines(decodeUtf8(text), boxPixels, style.wrap, measure))
        lines.push_back(layOut(l, style.bold, pixelSize));

    // Each line's left edge in box pixels, from the alignment, and its baseline: the middle of
    // its faces' ascent and descent on the middle of the Latin line box.
    std::vector<double> lefts;
    std::vector<int> baselines;
    double minX = 0, maxX = 1;
    int top = 0, bottom = static_cast<int>(lines.size()) * lineSkip;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        const double left = style.align == TextAlign::Left    ? 0.0
                            : style.align == TextAlign::Right ? boxPixels - l.width
                                                              : (boxPixels - l.width) / 2;
        lefts.push_back(std::floor(left));
        minX = std::min(minX, lefts.back());
        maxX = std::max(maxX, lefts.back() + l.width);
        const int baseline =
            static_cast<int>(i) * lineSkip +
            static_cast<int>(std::lround(latinMiddle + (l.ascent - l.descent) / 2.0));
        baselines.push_back(baseline);
        for (const PlacedRun& run : l.runs) {
            top = std::min(top, baseline - TTF_FontAscent(run.font));
            bottom =
                std::max(bottom, baseline - TTF_FontAscent(run.font) + TTF_FontHeight(run.font));
        }
    }
    const int width = static_cast<int>(std::ceil(maxX - minX));
    const int height = bottom - top;
    if (height <= 0) return {};
    SurfacePtr target(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target) return {};
    const SDL_Color color{static_cast<Uint8>(style.color >> 16),
                          static_cast<Uint8>(style.color >> 8), static_cast<Uint8>(style.color),
                          255};
    // Transparent pixels of the text colour, so blending the runs in leaves no dark fringe.
    SDL_FillRect(target.get(), nullptr, SDL_MapRGBA(target->format, color.r, color.g, color.b, 0));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int x = static_cast<int>(lefts[i] - minX);
        for (const PlacedRun& run : lines[i].runs) {
            prepare(run.font, run);
            SurfacePtr glyphs(TTF_RenderUTF8_Blended(run.font, run.utf8.c_str(), color));
            if (glyphs) {
                SDL_Rect at{x, baselines[i] - TTF_FontAscent(run.font) - top, glyphs->w, glyphs->h};
                SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
                SDL_BlitSurface(glyphs.get(), nullptr, target.get(), &at);
            }
            x += run.width;
        }
    }
    return {std::move(target),
            {minX / pixelScale, top / pixelScale, width / pixelScale, height / pixelScale}};
}

}  // namespace engine
