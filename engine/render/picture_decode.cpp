#include "engine/render/picture_decode.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/render/nearest_steps.h"

namespace engine {

namespace {

constexpr long long kMostEnlargedArea = 4;

bool isSvg(const std::string& file) {
    return file.size() >= 4 && SDL_strcasecmp(file.c_str() + file.size() - 4, ".svg") == 0;
}

int pixels(double units, double scale) {
    return std::max(1, static_cast<int>(std::lround(units * scale)));
}

// Whether every pixel of the image stretched to w x h is opaque (only the pixels the stretch
// takes count).
bool fullyOpaque(const SDL_Surface& s, int w, int h) {
    const NearestSteps across = NearestSteps::of(s.w, w), down = NearestSteps::of(s.h, h);
    for (int y = 0; y < h; ++y) {
        const auto* p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) +
                                                        down.at(y) * s.pitch);
        for (int x = 0; x < w; ++x) {
            if ((p[across.at(x)] >> 24) != 0xff) return false;
        }
    }
    return true;
}

SurfacePtr asArgb(SurfacePtr s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    return SurfacePtr(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

SurfacePtr stretched(SDL_Surface& s, int w, int h) {
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!scaled || SDL_SoftStretch(&s, nullptr, scaled.get(), nullptr) != 0) return nullptr;
    return scaled;
}

}  // namespace

void decodePicture(PictureJob& job) {
    const PictureDef& def = *job.def;
    const bool svg = isSvg(def.file);
    SurfacePtr surface;
    if (job.path.empty()) {
        job.error = "not found in any picture folder";
        return;
    }
    if (svg) {
        if (SDL_RWops* rw = SDL_RWFromFile(job.path.c_str(), "rb")) {
            surface.reset(IMG_LoadSizedSVG_RW(rw, pixels(def.width, job.scaleX),
                                              pixels(def.height, job.scaleY)));
            SDL_RWclose(rw);
        }
    } else {
        surface.reset(IMG_Load(job.path.c_str()));
    }
    if (surface) {
        job.local = {0, 0, def.width > 0 ? def.width : surface->w,
                     def.height > 0 ? def.height : surface->h};
        surface = asArgb(std::move(surface));
        const int w = pixels(job.local.width, job.scaleX), h = pixels(job.local.height, job.scaleY);
        job.shownWidth = w;
        job.shownHeight = h;
        // A copy enlarged more than twice each way would cost over four times the picture's
        // own pixels: such a picture is stretched from its own pixels each time it is drawn.
        const bool farEnlarged =
            surface && static_cast<long long>(w) * h > kMostEnlargedArea * surface->w * surface->h;
        if (surface && !svg && !farEnlarged && (surface->w != w || surface->h != h)) {
            SurfacePtr scaled = stretched(*surface, w, h);
            job.original = std::move(surface);
            surface = std::move(scaled);
        }
    }
    if (!surface) {
        job.error = SDL_GetError();
        return;
    }
    if (svg) {  // drawn at the size the file gave, whatever was asked
        job.shownWidth = surface->w;
        job.shownHeight = surface->h;
    }
    job.opaque = fullyOpaque(*surface, job.shownWidth, job.shownHeight);
    job.image = std::move(surface);
}

PictureDecoder::PictureDecoder(std::vector<PictureJob> jobs) : jobs_(std::move(jobs)) {
    if (jobs_.empty()) return;
    // The PNG reader is set up once here, not raced for by the workers.
    IMG_Init(IMG_INIT_PNG);
    const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t workers = std::min<std::size_t>({jobs_.size(), hardware, 8});
    for (std::size_t i = 0; i < workers; ++i) threads_.emplace_back([this] { work(); });
}

PictureDecoder::~PictureDecoder() {
    wait();
}

void PictureDecoder::work() {
    for (std::size_t i = next_++; i < jobs_.size(); i = next_++) decodePicture(jobs_[i]);
}

std::vector<PictureJob>& PictureDecoder::wait() {
    work();
    for (std::thread& t : threads_) t.join();
    threads_.clear();
    return jobs_;
}

}  // namespace engine
