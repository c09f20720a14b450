// Where the text faces live on disk: Noto Sans for Latin, Greek and Cyrillic, Noto Sans Arabic
// (or DejaVu Sans), and the faces of the Noto Sans CJK collection for Han, kana and Hangul.
#pragma once

#include <optional>
#include <string>

#include "engine/render/text_runs.h"

namespace engine {

struct FontFile {
    std::string path;
    long faceIndex = 0;  // the face inside a .ttc collection
};

struct FontFiles {
    FontFile sans, sansBold;
    FontFile arabic, arabicBold;
    FontFile cjk, cjkBold;  // one collection holding the JP, KR, SC and TC faces

    // The standard Debian paths (fonts-noto-core, fonts-noto-cjk, fonts-dejavu-core).
    static FontFiles debian();
    // The file of a face; bold falls back to regular (drawn emboldened) when it is missing.
    FontFile face(FontFace face, bool bold) const;
    // Empty when every regular face is there; otherwise one line naming the package to install.
    std::optional<std::string> missing() const;
};

}  // namespace engine
