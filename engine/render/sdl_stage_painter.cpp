#include "engine/render/sdl_stage_painter.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/trace.h"
#include "engine/display/picture.h"
#include "engine/display/text_field.h"
#include "engine/render/picture_decode.h"
#include "engine/render/surface_canvas.h"
#include "engine/render/worker_threads.h"

namespace engine {

namespace {

// Rows of pixels one painting job covers (a band of the tile grid of changed boxes).
constexpr int kBandRows = 32;
// Below this many pixels a frame is painted on this thread alone: handing out costs more.
constexpr long long kSpreadPixels = 160 * 160;

std::size_t surfaceBytes(const SDL_Surface* s) {
    return s ? static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->h) : 0;
}

Uint8 toByte(double v) {
    return static_cast<Uint8>(std::clamp(std::lround(v * 255), 0L, 255L));
}

int floorInt(double v) {
    return static_cast<int>(std::floor(v));
}

// The pixel box of a container's clip rectangle; rotation inside the chain is not followed
// (the box around the rotated rectangle is used).
SDL_Rect clipBox(const Matrix& m, const Rect& local, const SDL_Rect& outer) {
    const Rect r = m.applyBounds(local);
    const int l = static_cast<int>(std::lround(r.x)), t = static_cast<int>(std::lround(r.y));
    const SDL_Rect box{l, t, static_cast<int>(std::lround(r.right())) - l,
                       static_cast<int>(std::lround(r.bottom())) - t};
    SDL_Rect both{0, 0, 0, 0};
    SDL_IntersectRect(&box, &outer, &both);
    return both;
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

std::size_t StagePainter::Image::bytes() const {
    return surfaceBytes(surface.get()) + surfaceBytes(original.get());
}

StagePainter::StagePainter(RenderSettings settings)
    : settings_(std::move(settings)), text_(settings_.fonts), pool_(settings_.paintThreads) {
    setLanguage(settings_.language);
}

void StagePainter::setLanguage(const std::string& language) {
    settings_.language = language;
    text_.setHanFace(hanFaceForLanguage(language));
}

void StagePainter::resize(int width, int height) {
    // A new display size: pictures are rasterised (SVG) or scaled (PNG) afresh for it.
    stretch_ = {static_cast<double>(width), static_cast<double>(height)};
    pictureLookups_.clear();
    pictures_.clear();
    pictureBytes_ = 0;
    rasters_.clear();
    rasterBytes_ = 0;
    reported_.clear();
}

void StagePainter::prepare(Stage& stage, int width, int height) {
    startLoading(stage, width, height);
    finishLoading(stage);
}

void StagePainter::startLoading(Stage& stage, int width, int height) {
    admitDecoded();
    if (width != stretch_.windowWidth || height != stretch_.windowHeight) resize(width, height);
    std::vector<PictureJob> jobs;
    std::set<std::string> keys;
    loadAll(stage, jobs, keys);
    decoder_ = std::make_unique<PictureDecoder>(std::move(jobs));
}

void StagePainter::finishLoading(Stage& stage) {
    // Text is laid out and drawn meanwhile, on this thread (the font library is not shared).
    loadTexts(stage, stretch_.toWindow(), 1.0);
    admitDecoded();
    ++draws_;
    next_.clear();
    dragged_ = stage.dragTarget();
    screen_ = {0, 0, static_cast<int>(stretch_.windowWidth),
               static_cast<int>(stretch_.windowHeight)};
    collect(stage, stretch_.toWindow(), 1.0, screen_);
    next_.clear();
    pool_.run(pendingRasters_.size(), [&](std::size_t i) { pendingRasters_[i].run(); });
    pendingRasters_.clear();
}

void StagePainter::admitDecoded() {
    if (!decoder_) return;
    for (PictureJob& job : decoder_->wait()) {
        std::string path, key;
        pictureKey(*job.def, path, key);
        admit(key, job);
    }
    decoder_.reset();
}

const std::vector<SDL_Rect>& StagePainter::draw(Stage& stage, SDL_Surface* target, bool whole) {
    admitDecoded();
    if (target->w != stretch_.windowWidth || target->h != stretch_.windowHeight) {
        resize(target->w, target->h);
        whole = true;
    }
    if (target != lastTarget_) whole = true;
    lastTarget_ = target;
    ++draws_;
    const SDL_Rect screen{0, 0, target->w, target->h};
    next_.clear();
    drawing_ = true;
    dragged_ = stage.dragTarget();
    screen_ = screen;
    collect(stage, stretch_.toWindow(), 1.0, screen);
    drawing_ = false;
    turnsBefore_.swap(turnsNow_);
    turnsNow_.clear();
    boxes_.clear();
    if (whole) {
        boxes_.push_back(screen);  // the first frame, a new size
    } else {
        addChangedBoxes(shown_, next_, boxes_);
        mergeBoxes(boxes_, screen);
    }
    paintBoxes(target);
    shown_.swap(next_);
    dropUnused();
    evictPictures();
    return boxes_;
}

void StagePainter::paintBoxes(SDL_Surface* target) {
    const auto start = std::chrono::steady_clock::now();
    // The boxes do not overlap, and each pixel comes out the same whatever box it is painted
    // in: so bands of rows are painted on several threads at once with the same pixels.
    long long pixels = 0;
    for (const SDL_Rect& box : boxes_) pixels += static_cast<long long>(box.w) * box.h;
    if (pixels < kSpreadPixels) {
        for (const SDL_Rect& box : boxes_) paint(target, box);
    } else {
        bands_.clear();
        for (const SDL_Rect& box : boxes_)
            for (int top = box.y; top < box.y + box.h; top += kBandRows)
                bands_.push_back({box.x, top, box.w, std::min(kBandRows, box.y + box.h - top)});
        pool_.run(bands_.size(), [&](std::size_t i) { paint(target, bands_[i]); });
    }
    paintUs_ = std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now() - start)
                   .count();
}

StagePainter::Counts StagePainter::counts() const {
    std::size_t bytes = pictureBytes_ + rasterBytes_;
    for (const auto& [key, image] : texts_) bytes += image.bytes();
    return {pictures_.size(), texts_.size(), bytes, paintUs_};
}

// Whether the first thing drawn there hides every pixel of the box (a background picture).
bool StagePainter::coveredByOpaque(const SDL_Rect& box) const {
    for (const DrawItem& item : next_) {
        if (!SDL_HasIntersection(&item.box, &box)) continue;
        SDL_Rect both;
        SDL_IntersectRect(&item.box, &box, &both);
        const bool plain =
            item.kind == DrawItem::Kind::Copy || item.kind == DrawItem::Kind::Stretch;
        return plain && item.opaque && item.alpha == 255 && both.x == box.x && both.y == box.y &&
               both.w == box.w && both.h == box.h;
    }
    return false;
}

void StagePainter::paint(SDL_Surface* target, const SDL_Rect& box) const {
    SurfaceCanvas canvas(target);
    canvas.setClip(box);
    if (!coveredByOpaque(box)) canvas.fill(box, 0x000000, 255);
    for (const DrawItem& item : next_) {
        SDL_Rect clip;
        if (!SDL_IntersectRect(&item.box, &box, &clip)) continue;
        canvas.setClip(clip);
        switch (item.kind) {
            case DrawItem::Kind::Copy:
                canvas.copy(item.image, item.at.x, item.at.y, item.alpha, item.opaque);
                break;
            case DrawItem::Kind::Stretch:
                canvas.stretch(item.image, item.at.x, item.at.y, item.size.x, item.size.y,
                               item.alpha, item.opaque);
                break;
            case DrawItem::Kind::Fill:
                canvas.fill(item.box, item.rgb, item.alpha);
                break;
            case DrawItem::Kind::Transformed:
                canvas.setEdgeTexels(item.edgeTexels);
                canvas.setOrigin(item.turned ? item.at : SDL_Point{0, 0});
                canvas.transformed(item.image, item.local, item.toTarget, item.rgb, item.alpha);
                break;
        }
    }
}

void StagePainter::collect(DisplayObject& o, const Matrix& parent, double alpha,
                           const SDL_Rect& parentClip) {
    if (!o.visible()) return;
    // What a drag moves is drawn whole: the clips of the parents it is dragged out of (an
    // inventory strip's) do not cut it.
    const SDL_Rect& clip = &o == dragged_ ? screen_ : parentClip;
    const double a = alpha * std::clamp(o.alpha(), 0.0, 1.0);
    if (a <= 0) return;
    const Matrix m = parent * o.localMatrix();
    if (Container* c = o.asContainer()) {
        SDL_Rect inner = clip;
        if (const auto& r = c->clipRect()) {
            inner = clipBox(m, *r, clip);
            if (inner.w <= 0 || inner.h <= 0) return;
        }
        for (const auto& child : c->children()) collect(*child, m, a, inner);
        return;
    }
    if (const auto* p = dynamic_cast<const Picture*>(&o)) {
        if (const Image* image = picture(p->defPtr())) place(o, image, m, image->local, 0, a, clip);
    } else if (const auto* r = dynamic_cast<const RectShape*>(&o)) {
        const RectDef& d = r->def();
        if (d.width > 0 && d.height > 0)
            place(o, nullptr, m, {0, 0, d.width, d.height}, d.color & 0xffffffu, a * d.fillAlpha,
                  clip);
    } else if (const auto* t = dynamic_cast<const TextField*>(&o)) {
        if (const Image* image = text(*t, m)) place(o, image, m, image->local, 0, a, clip);
    }
}

void StagePainter::place(const DisplayObject& o, const Image* image, const Matrix& m,
                         const Rect& local, Uint32 rgb, double alpha, const SDL_Rect& clip) {
    DrawItem item;
    item.alpha = toByte(alpha);
    if (item.alpha == 0) return;
    item.object = &o;
    if (image) {
        item.image = image->surface.get();
        item.imageId = image->id;
        item.opaque = image->opaque;
    }
    item.toTarget = m;
    item.local = local;
    item.rgb = rgb;
    item.clip = clip;
    item.kind = DrawItem::Kind::Transformed;
    SDL_Rect box;
    if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
        // Axis-aligned: whole pixels, as the renderer's plain copies and boxes always were.
        const double x = m.a * local.x + m.tx, y = m.d * local.y + m.ty;
        const double w = m.a * local.width, h = m.d * local.height;
        if (!item.image) {
            item.kind = DrawItem::Kind::Fill;
            box = {floorInt(x), floorInt(y), static_cast<int>(w), static_cast<int>(h)};
        } else if (std::abs(w - image->shownWidth) < 0.5 &&
                   std::abs(h - image->shownHeight) < 0.5) {
            item.kind = image->stretched() ? DrawItem::Kind::Stretch : DrawItem::Kind::Copy;
            item.size = {image->shownWidth, image->shownHeight};
            box = {floorInt(x), floorInt(y), image->shownWidth, image->shownHeight};
        }
    }
    if (item.kind == DrawItem::Kind::Transformed && image) {
        placeTurned(item, *image, box);
    } else if (item.kind == DrawItem::Kind::Transformed) {
        const Rect r = m.applyBounds(local);
        const int l = floorInt(r.x), t = floorInt(r.y);
        box = {l, t, static_cast<int>(std::ceil(r.right())) - l,
               static_cast<int>(std::ceil(r.bottom())) - t};
    }
    item.at = {box.x, box.y};
    if (!SDL_IntersectRect(&box, &clip, &item.box)) return;
    next_.push_back(item);
}

void StagePainter::RasterJob::run() const {
    SurfaceCanvas canvas(into);
    canvas.setClip({0, 0, into->w, into->h});
    canvas.setEdgeTexels(edgeTexels);
    canvas.rasterise(image, local, toRaster);
}

void StagePainter::placeTurned(DrawItem& item, const Image& image, SDL_Rect& box) {
    // Corners on whole pixels, as the renderer's triangles put them, and moved by whole pixels,
    // so that one raster serves wherever the picture stands; drawn directly or from the raster,
    // its pixels are the same.
    const Matrix m = item.toTarget;
    const Matrix linear{m.a, m.b, m.c, m.d, 0, 0};
    const Rect l = item.local;
    const auto corner = [&](double x, double y) {
        const Point p = linear.apply({x, y});
        return Point{std::floor(p.x), std::floor(p.y)};
    };
    const Point c0 = corner(l.x, l.y), c1 = corner(l.right(), l.y), c3 = corner(l.x, l.bottom());
    // The unit square onto the picture's pixel corners: c0 + u (c1 - c0) + v (c3 - c0).
    const Matrix unit{c1.x - c0.x, c1.y - c0.y, c3.x - c0.x, c3.y - c0.y, c0.x, c0.y};
    const Rect bounds = unit.applyBounds({0, 0, 1, 1});
    const int left = floorInt(bounds.x), top = floorInt(bounds.y);
    const int w = static_cast<int>(std::ceil(bounds.right())) - left;
    const int h = static_cast<int>(std::ceil(bounds.bottom())) - top;
    const int x = static_cast<int>(std::lround(m.tx)), y = static_cast<int>(std::lround(m.ty));
    // Drawn in the raster's own coordinates, put down at its corner.
    item.toTarget = unit;
    item.toTarget.tx -= left;
    item.toTarget.ty -= top;
    item.local = {0, 0, 1, 1};
    item.turned = true;
    // Plain stretches were scaled copies, everything else triangles: each spread its texels so.
    item.edgeTexels = !(m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0);
    item.image = image.turnable();  // turned from the picture's own pixels: one resampling only
    box = {x + left, y + top, w, h};
    if (w <= 0 || h <= 0 || !unit.invertible()) {
        box = {0, 0, 0, 0};  // flat: nothing to draw
        return;
    }

    // The raster follows from the whole-pixel corners alone (and the way texels are spread).
    const RasterKey key{image.id, unit.a, unit.b, unit.c, unit.d, item.edgeTexels};
    bool kept = !drawing_;  // while warming up, every turn is taken as kept
    if (drawing_) {
        const auto before = turnsBefore_.find(item.object);
        kept = before != turnsBefore_.end() && before->second == key;
        turnsNow_[item.object] = key;
    }
    auto it = rasters_.find(key);
    if (it == rasters_.end()) {
        // Drawn directly when it may turn again, or when keeping it would pass the budget
        // (a raster only saves work: either way the pixels are the same).
        const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
        if (!kept || pictureBytes_ + rasterBytes_ + bytes > settings_.pictureCacheBytes) return;
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!surface) return;
        const RasterJob job{image.turnable(), item.local, item.toTarget, item.edgeTexels,
                            surface.get()};
        rasterBytes_ += surfaceBytes(surface.get());
        it = rasters_.emplace(key, Raster{std::move(surface), 0}).first;
        if (drawing_) {
            job.run();
        } else {
            pendingRasters_.push_back(job);  // warming up: all drawn at once, on threads
        }
    }
    it->second.lastDraw = draws_;
    item.kind = DrawItem::Kind::Copy;
    item.image = it->second.surface.get();
    item.opaque = false;
}

StagePainter::Image* StagePainter::keep(std::unordered_map<std::string, Image>& into,
                                        const std::string& key, SurfacePtr surface,
                                        const Rect& local, bool opaque) {
    Image& image = into[key];
    if (&into == &pictures_) pictureBytes_ -= image.bytes();  // a picture read again
    image.opaque = opaque;
    image.surface = std::move(surface);
    image.shownWidth = image.surface ? image.surface->w : 0;
    image.shownHeight = image.surface ? image.surface->h : 0;
    image.local = local;
    image.id = nextImageId_++;
    image.lastDraw = draws_;
    return &image;
}

void StagePainter::pictureKey(const PictureDef& def, std::string& path, std::string& key) const {
    path = settings_.pictures ? settings_.pictures(def).string() : std::string();
    // One image per file and display size (SVG is rasterised for it, PNG scaled to it).
    const int w = std::max(0, static_cast<int>(std::lround(def.width * stretch_.scaleX())));
    const int h = std::max(0, static_cast<int>(std::lround(def.height * stretch_.scaleY())));
    key = path + '@' + std::to_string(w) + 'x' + std::to_string(h);
}

StagePainter::Image* StagePainter::picture(const std::shared_ptr<const PictureDef>& def) {
    PictureLookup& lookup = pictureLookups_[def.get()];
    if (lookup.image && !lookup.def.expired()) {
        lookup.image->lastDraw = draws_;
        return lookup.image;
    }
    std::string path, key;
    pictureKey(*def, path, key);
    Image* image = nullptr;
    if (auto it = pictures_.find(key); it != pictures_.end()) {
        image = &it->second;
        image->lastDraw = draws_;
    } else if (!reported_.count(key)) {
        image = loadPicture(*def, key, path);
    }
    if (image) lookup = {def, image};
    return image;
}

StagePainter::Image* StagePainter::loadPicture(const PictureDef& def, const std::string& key,
                                               const std::string& path) {
    PictureJob job = pictureJob(def, path);
    decodePicture(job);
    return admit(key, job);
}

PictureJob StagePainter::pictureJob(const PictureDef& def, const std::string& path) const {
    PictureJob job;
    job.def = &def;
    job.path = path;
    job.scaleX = stretch_.scaleX();
    job.scaleY = stretch_.scaleY();
    return job;
}

StagePainter::Image* StagePainter::admit(const std::string& key, PictureJob& job) {
    if (!job.image) {
        reported_.insert(key);
        trace("render: picture '" + job.def->name + "' (" + job.def->file + "): " + job.error);
        return nullptr;
    }
    Image* image = keep(pictures_, key, std::move(job.image), job.local, job.opaque);
    image->original = std::move(job.original);
    image->shownWidth = job.shownWidth;
    image->shownHeight = job.shownHeight;
    pictureBytes_ += image->bytes();
    return image;
}

void StagePainter::loadTexts(const DisplayObject& o, const Matrix& parent, double alpha) {
    if (!o.visible() || alpha * o.alpha() <= 0) return;
    const Matrix m = parent * o.localMatrix();
    if (const Container* c = o.asContainer()) {
        for (const auto& child : c->children()) loadTexts(*child, m, alpha * o.alpha());
    } else if (const auto* t = dynamic_cast<const TextField*>(&o)) {
        text(*t, m);
    }
}

void StagePainter::loadAll(const DisplayObject& o, std::vector<PictureJob>& jobs,
                           std::set<std::string>& keys) {
    if (!o.visible()) return;
    if (const Container* c = o.asContainer()) {
        for (const auto& child : c->children()) loadAll(*child, jobs, keys);
        return;
    }
    const auto* p = dynamic_cast<const Picture*>(&o);
    if (!p) return;
    std::string path, key;
    pictureKey(p->def(), path, key);
    if (pictures_.count(key) || reported_.count(key) || !keys.insert(key).second) return;
    jobs.push_back(pictureJob(p->def(), path));
}

StagePainter::Image* StagePainter::text(const TextField& t, const Matrix& m) {
    if (t.text().empty()) return nullptr;
    // Rasterise at the size the field covers on the display (vertical scale of the chain),
    // in steps so that a tweened scale does not re-render every frame.
    const double scale = std::max(0.05, std::round(std::hypot(m.c, m.d) * 20) / 20);
    const std::string key = textKey(t, scale, hanFaceForLanguage(settings_.language));
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastDraw = draws_;
        return &it->second;
    }
    RenderedText rendered = text_.render(t.text(), t.style(), t.width(), scale);
    if (!rendered.surface) return nullptr;
    return keep(texts_, key, std::move(rendered.surface), rendered.local, false);
}

void StagePainter::dropUnused() {
    // Text and turned pictures that were not drawn this time are gone from the screen.
    for (auto it = rasters_.begin(); it != rasters_.end();) {
        if (it->second.lastDraw != draws_) {
            rasterBytes_ -= surfaceBytes(it->second.surface.get());
            it = rasters_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.lastDraw != draws_) {
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

void StagePainter::evictPictures() {
    if (pictureBytes_ <= settings_.pictureCacheBytes) return;
    // Least recently drawn first; what this frame drew stays, whatever the budget.
    std::vector<std::pair<std::uint64_t, const std::string*>> old;
    for (const auto& [key, image] : pictures_)
        if (image.lastDraw != draws_) old.emplace_back(image.lastDraw, &key);
    std::sort(old.begin(), old.end());
    std::set<const Image*> gone;
    std::vector<std::string> keys;
    std::size_t bytes = pictureBytes_;
    for (const auto& [lastDraw, key] : old) {
        if (bytes <= settings_.pictureCacheBytes) break;
        const Image& image = pictures_.at(*key);
        bytes -= image.bytes();
        gone.insert(&image);
        keys.push_back(*key);
    }
    for (auto it = pictureLookups_.begin(); it != pictureLookups_.end();) {
        if (gone.count(it->second.image)) {
            it = pictureLookups_.erase(it);
        } else {
            ++it;
        }
    }
    for (const std::string& key : keys) pictures_.erase(key);
    pictureBytes_ = bytes;
}

}  // namespace engine
