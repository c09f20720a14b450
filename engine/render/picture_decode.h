// Internal to engine/render (uses SDL): reads picture files into ARGB8888 images at the size
// they cover on the display, several files at once on worker threads.
#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/display/symbol.h"
#include "engine/render/sdl_text.h"

namespace engine {

struct PictureJob {
    // In: the picture, its file (empty when not found) and the display pixels per unit.
    const PictureDef* def = nullptr;
    std::string path;
    double scaleX = 1, scaleY = 1;
    // Out: the image (null on failure, with the reason in error), where it stands in the
    // picture's coordinates, and whether it has no transparent pixel.
    SurfacePtr image;
    SurfacePtr original;  // a PNG's own pixels when scaled once for the display, else null
    Rect local;
    // The display size; larger than the image when the image is a PNG's own pixels shown more
    // than twice as large each way, drawn stretched each time rather than kept enlarged (same
    // pixels, a fraction of the memory).
    int shownWidth = 0, shownHeight = 0;
    bool opaque = false;  // no transparent pixel is shown
    std::string error;
};

// SVG is rasterised at the display size; PNG is scaled to it once (nearest pixel, as a scaled
// blit would), its own pixels kept for drawing it turned, unless it is shown more than twice as
// large each way: then only its own pixels are kept. Safe to run on any thread.
void decodePicture(PictureJob& job);
// Reads a batch of pictures on a few worker threads, from construction until wait().
class PictureDecoder {
public:
    explicit PictureDecoder(std::vector<PictureJob> jobs);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Helps with what is left on this thread, then waits for the workers.
    std::vector<PictureJob>& wait();

private:
    void work();

    std::vector<PictureJob> jobs_;
    std::atomic<std::size_t> next_{0};
    std::vector<std::thread> threads_;
};

}  // namespace engine
