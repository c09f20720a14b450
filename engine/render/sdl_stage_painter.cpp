#include "engine/render/sdl_stage_painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/trace.h"
#include "engine/display/picture.h"
#include "engine/display/text_field.h"

namespace engine {

namespace {

Uint8 toByte(double v) {
    return static_cast<Uint8>(std::clamp(std::lround(v * 255), 0L, 255L));
}

bool isSvg(const std::string& file) {
    return file.size() >= 4 && SDL_strcasecmp(file.c_str() + file.size() - 4, ".svg") == 0;
}

// The pixel box of a container's clip rectangle; rotation inside the chain is not followed
// (the box around the rotated rectangle is used).
SDL_Rect clipBox(const Matrix& m, const Rect& local, const SDL_Rect* outer) {
    const Rect r = m.applyBounds(local);
    const int l = static_cast<int>(std::lround(r.x)), t = static_cast<int>(std::lround(r.y));
    SDL_Rect box{l, t, static_cast<int>(std::lround(r.right())) - l,
                 static_cast<int>(std::lround(r.bottom())) - t};
    if (outer) {
        SDL_Rect both;
        if (!SDL_IntersectRect(&box, outer, &both)) return {0, 0, 0, 0};
        box = both;
    }
    return box;
}

std::string textKey(const TextField& t, double scale, FontFace han) {
    const TextStyle& s = t.style();
    std::string key = t.text();
    key += '\x1f';
    key += std::to_string(s.size) + '|' + std::to_string(s.color) + '|' +
           std::to_string(static_cast<int>(s.align)) + '|' + (s.bold ? 'b' : '-') +
           (s.wrap ? 'w' : '-') + '|' + std::to_string(t.width()) + '|' + std::to_string(scale) +
           '|' + std::to_string(static_cast<int>(han));
    return key;
}

}  // namespace

StagePainter::StagePainter(SDL_Renderer* renderer, RenderSettings settings)
    : renderer_(renderer), settings_(std::move(settings)), text_(settings_.fonts) {
    setLanguage(settings_.language);
}

StagePainter::~StagePainter() {
    for (auto& [k, t] : pictures_) SDL_DestroyTexture(t.texture);
    for (auto& [k, t] : texts_) SDL_DestroyTexture(t.texture);
}

void StagePainter::setLanguage(const std::string& language) {
    settings_.language = language;
    text_.setHanFace(hanFaceForLanguage(language));
}

void StagePainter::draw(Stage& stage, int width, int height) {
    ++draws_;
    const StageStretch stretch{static_cast<double>(width), static_cast<double>(height)};
    if (stretch.windowWidth != stretch_.windowWidth ||
        stretch.windowHeight != stretch_.windowHeight) {
        // A new display size: SVG pictures are rasterised afresh for it.
        for (auto& [k, t] : pictures_) SDL_DestroyTexture(t.texture);
        pictures_.clear();
        stretch_ = stretch;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    paint(stage, stretch.toWindow(), 1.0, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    dropUnused();
}

void StagePainter::paint(DisplayObject& o, const Matrix& parent, double alpha,
                         const SDL_Rect* clip) {
    if (!o.visible()) return;
    const double a = alpha * std::clamp(o.alpha(), 0.0, 1.0);
    if (a <= 0) return;
    const Matrix m = parent * o.localMatrix();
    if (Container* c = o.asContainer()) {
        SDL_Rect box;
        const SDL_Rect* inner = clip;
        if (const auto& r = c->clipRect()) {
            box = clipBox(m, *r, clip);
            if (box.w <= 0 || box.h <= 0) return;
            inner = &box;
            SDL_RenderSetClipRect(renderer_, inner);
        }
        for (const auto& child : c->children()) paint(*child, m, a, inner);
        if (inner != clip) SDL_RenderSetClipRect(renderer_, clip);
        return;
    }
    if (const auto* p = dynamic_cast<const Picture*>(&o)) return paintPicture(*p, m, a);
    if (const auto* r = dynamic_cast<const RectShape*>(&o)) return paintRect(*r, m, a);
    if (const auto* t = dynamic_cast<const TextField*>(&o)) return paintText(*t, m, a);
}

SDL_Texture* StagePainter::upload(SDL_Surface* surface) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

StagePainter::Texture* StagePainter::picture(const PictureDef& def) {
    const std::string path = settings_.pictures ? settings_.pictures(def).string() : std::string();
    const bool svg = isSvg(def.file);
    // SVG is rasterised at the size it covers on the display; PNG keeps its own pixels.
    const int w =
        svg ? std::max(1, static_cast<int>(std::lround(def.width * stretch_.scaleX()))) : 0;
    const int h =
        svg ? std::max(1, static_cast<int>(std::lround(def.height * stretch_.scaleY()))) : 0;
    const std::string key = path + '@' + std::to_string(w) + 'x' + std::to_string(h);
    if (auto it = pictures_.find(key); it != pictures_.end()) return &it->second;
    if (reported_.count(key)) return nullptr;

    SurfacePtr surface;
    if (path.empty()) {
        SDL_SetError("not found in any picture folder");
    } else if (svg) {
        if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
            surface.reset(IMG_LoadSizedSVG_RW(rw, w, h));
            SDL_RWclose(rw);
        }
    } else {
        surface.reset(IMG_Load(path.c_str()));
    }
    SDL_Texture* texture = surface ? upload(surface.get()) : nullptr;
    if (!texture) {
        reported_.insert(key);
        trace("render: picture '" + def.name + "' (" + def.file + "): " + SDL_GetError());
        return nullptr;
    }
    const double lw = def.width > 0 ? def.width : surface->w;
    const double lh = def.height > 0 ? def.height : surface->h;
    return &(pictures_[key] = Texture{texture, {0, 0, lw, lh}, draws_});
}

void StagePainter::paintPicture(const Picture& p, const Matrix& m, double alpha) {
    Texture* t = picture(p.def());
    if (!t) return;
    t->lastDraw = draws_;
    quad(t->texture, m, t->local, {255, 255, 255, toByte(alpha)});
}

void StagePainter::paintRect(const RectShape& r, const Matrix& m, double alpha) {
    const RectDef& d = r.def();
    const double a = alpha * d.fillAlpha;
    if (a <= 0 || d.width <= 0 || d.height <= 0) return;
    quad(nullptr, m, {0, 0, d.width, d.height},
         {static_cast<Uint8>(d.color >> 16), static_cast<Uint8>(d.color >> 8),
          static_cast<Uint8>(d.color), toByte(a)});
}

void StagePainter::paintText(const TextField& t, const Matrix& m, double alpha) {
    if (t.text().empty()) return;
    // Rasterise at the size the field covers on the display (vertical scale of the chain),
    // in steps so that a tweened scale does not re-render every frame.
    const double scale = std::max(0.05, std::round(std::hypot(m.c, m.d) * 20) / 20);
    const FontFace han = hanFaceForLanguage(settings_.language);
    const std::string key = textKey(t, scale, han);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        RenderedText rendered = text_.render(t.text(), t.style(), t.width(), scale);
        if (!rendered.surface) return;
        SDL_Texture* texture = upload(rendered.surface.get());
        if (!texture) return;
        it = texts_.emplace(key, Texture{texture, rendered.local, draws_}).first;
    }
    it->second.lastDraw = draws_;
    quad(it->second.texture, m, it->second.local, {255, 255, 255, toByte(alpha)});
}

void StagePainter::quad(SDL_Texture* texture, const Matrix& m, const Rect& local, SDL_Color color) {
    if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
        // Axis-aligned: the renderer's plain copy is the fastest path in every back end.
        const SDL_FRect dst{
            static_cast<float>(m.a * local.x + m.tx), static_cast<float>(m.d * local.y + m.ty),
            static_cast<float>(m.a * local.width), static_cast<float>(m.d * local.height)};
        if (!texture) {
            SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
            SDL_RenderFillRectF(renderer_, &dst);
            return;
        }
        SDL_SetTextureAlphaMod(texture, color.a);
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
        return;
    }
    // Rotated, flipped or skewed: two textured triangles carry any affine transform.
    const Point corners[4] = {m.apply({local.x, local.y}), m.apply({local.right(), local.y}),
                              m.apply({local.right(), local.bottom()}),
                              m.apply({local.x, local.bottom()})};
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = {static_cast<float>(corners[i].x), static_cast<float>(corners[i].y)};
        v[i].color = color;
        v[i].tex_coord = {uv[i][0], uv[i][1]};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    if (texture) SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

void StagePainter::dropUnused() {
    // Text that was not drawn this time is gone from the screen: free its texture.
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.lastDraw != draws_) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
