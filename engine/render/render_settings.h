// What the renderer needs to know beyond the stage: where pictures and fonts are, and the
// text language (which tells the Han characters of Japanese and Chinese apart).
#pragma once

#include <cstddef>
#include <string>

#include "engine/render/font_files.h"
#include "engine/render/picture_files.h"

namespace engine {

struct RenderSettings {
    PictureResolver pictures;
    FontFiles fonts = FontFiles::debian();
    std::string language = "english";
    // Pictures rasterised at the display size are kept up to this many bytes; past it, those
    // drawn least recently (a screen that has gone) are let go and rasterised again when next
    // shown. What one frame shows is always kept.
    std::size_t pictureCacheBytes = std::size_t{48} << 20;
    // Threads that paint a frame, this one included: enough to spread a phone-sized frame, few
    // enough to leave cores to the rest of the game and the display server.
    std::size_t paintThreads = 4;
};

}  // namespace engine
