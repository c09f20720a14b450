#include "engine/render/sdl_text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/trace.h"

namespace engine {

namespace {

constexpr std::size_t kMaxOpenFonts = 48;  // sizes come and go with tweens; keep memory bounded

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
    int ascent = 0;
    int descent = 0;
    int skip = 0;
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
    if (fonts_.size() >= kMaxOpenFonts) {
        for (auto& [k, f] : fonts_) TTF_CloseFont(f);
        fonts_.clear();
    }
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
        line.skip = std::max(line.skip, TTF_FontLineSkip(placed.font));
        line.runs.push_back(std::move(placed));
    }
    if (line.runs.empty()) {
        if (TTF_Font* f = font(FontFace::Sans, bold, pixelSize)) {
            line.ascent = TTF_FontAscent(f);
            line.descent = -TTF_FontDescent(f);
            line.skip = TTF_FontLineSkip(f);
        }
    }
    return line;
}

// Greedy breaking: each line takes as many words (or CJK characters) as fit the box.
std::vector<std::u32string> TextPainter::breakLines(const std::u32string& text, bool bold,
                                                    int pixelSize, double maxWidth, bool wrap) {
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(U"\n\r", start);
        if (end == std::u32string::npos) end = text.size();
        std::u32string paragraph = text.substr(start, end - start);
        while (wrap && !paragraph.empty()) {
            std::size_t fit = 0;
            for (std::size_t i = 1; i <= paragraph.size(); ++i) {
                if (i < paragraph.size() && !breakAllowedBefore(paragraph, i)) continue;
                std::u32string candidate = paragraph.substr(0, i);
                while (!candidate.empty() && candidate.back() == U' ') candidate.pop_back();
                if (fit > 0 && layOut(candidate, bold, pixelSize).width > maxWidth) break;
                fit = i;
            }
            if (fit >= paragraph.size()) break;
            std::u32string head = paragraph.substr(0, fit);
            while (!head.empty() && head.back() == U' ') head.pop_back();
            lines.push_back(std::move(head));
            paragraph.erase(0, fit);
        }
        lines.push_back(std::move(paragraph));
        if (end < text.size() && text[end] == U'\r' && end + 1 < text.size() &&
            text[end + 1] == U'\n') {
            ++end;
        }
        start = end + 1;
    }
    return lines;
}

RenderedText TextPainter::render(const std::string& text, const TextStyle& style, double boxWidth,
                                 double pixelScale) {
    const int pixelSize = std::max(1, static_cast<int>(std::lround(style.size * pixelScale)));
    const double boxPixels = boxWidth * pixelScale;
    std::vector<Line> lines;
    for (const auto& l :
         breakLines(decodeUtf8(text), style.bold, pixelSize, boxPixels, style.wrap)) {
        lines.push_back(layOut(l, style.bold, pixelSize));
    }
    // Each line's left edge in box pixels, from the alignment.
    std::vector<double> lefts;
    double minX = 0, maxX = 1;
    int height = 0;
    for (const Line& l : lines) {
        const double left = style.align == TextAlign::Left    ? 0.0
                            : style.align == TextAlign::Right ? boxPixels - l.width
                                                              : (boxPixels - l.width) / 2;
        lefts.push_back(std::floor(left));
        minX = std::min(minX, lefts.back());
        maxX = std::max(maxX, lefts.back() + l.width);
        height += l.skip;
    }
    if (height <= 0 || text.empty()) return {};
    const int width = static_cast<int>(std::ceil(maxX - minX));
    SurfacePtr target(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target) return {};
    const SDL_Color color{static_cast<Uint8>(style.color >> 16),
                          static_cast<Uint8>(style.color >> 8), static_cast<Uint8>(style.color),
                          255};
    // Transparent pixels of the text colour, so blending the runs in leaves no dark fringe.
    SDL_FillRect(target.get(), nullptr, SDL_MapRGBA(target->format, color.r, color.g, color.b, 0));
    int top = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        int x = static_cast<int>(lefts[i] - minX);
        for (const PlacedRun& run : l.runs) {
            prepare(run.font, run);
            SurfacePtr glyphs(TTF_RenderUTF8_Blended(run.font, run.utf8.c_str(), color));
            if (glyphs) {
                SDL_Rect at{x, top + l.ascent - TTF_FontAscent(run.font), glyphs->w, glyphs->h};
                SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
                SDL_BlitSurface(glyphs.get(), nullptr, target.get(), &at);
            }
            x += run.width;
        }
        top += l.skip;
    }
    return {std::move(target), {minX / pixelScale, 0, width / pixelScale, height / pixelScale}};
}

}  // namespace engine
