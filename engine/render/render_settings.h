// What the renderer needs to know beyond the stage: where pictures and fonts are, and the
// text language (which tells the Han characters of Japanese and Chinese apart).
#pragma once

#include <string>

#include "engine/render/font_files.h"
#include "engine/render/picture_files.h"

namespace engine {

struct RenderSettings {
    PictureResolver pictures;
    FontFiles fonts = FontFiles::debian();
    std::string language = "english";
};

}  // namespace engine
