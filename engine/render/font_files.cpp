/*
 * Sets up the font paths of a Debian system, picks the file and collection index for a face and
 * weight, and reports the first regular font not found on disk. Nothing is remembered between
 * calls: each bold request and each check for missing fonts looks at the disk again.
 */
#include "engine/render/font_files.h"

#include <filesystem>

namespace engine {

namespace {

// The error_code overload makes a path that cannot be examined count as absent instead of
// throwing.
bool exists(const FontFile& f) {
    std::error_code ec;
    return !f.path.empty() && std::filesystem::is_regular_file(f.path, ec);
}

// The face order inside Noto Sans CJK's collection (fc-query lists JP, KR, SC, TC, HK).
long cjkIndex(FontFace face) {
    switch (face) {
        case FontFace::CjkKorean:
            return 1;
        case FontFace::CjkSimplified:
            return 2;
        case FontFace::CjkTraditional:
            return 3;
        default:
            return 0;
    }
}

}  // namespace

FontFiles FontFiles::debian() {
    const std::string noto = "/usr/share/fonts/truetype/noto/";
    const std::string cjk = "/usr/share/fonts/opentype/noto/";
    FontFiles f;
    f.sans = {noto + "NotoSans-Regular.ttf"};
    f.sansBold = {noto + "NotoSans-Bold.ttf"};
    f.arabic = {noto + "NotoSansArabic-Regular.ttf"};
    f.arabicBold = {noto + "NotoSansArabic-Bold.ttf"};
    // The regular file decides for both weights, so regular and bold Arabic come from one family.
    // The replacement is not checked here; missing() reports it if it is absent too.
    if (!exists(f.arabic)) {
        f.arabic = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
        f.arabicBold = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
    }
    f.cjk = {cjk + "NotoSansCJK-Regular.ttc"};
    f.cjkBold = {cjk + "NotoSansCJK-Bold.ttc"};
    return f;
}

FontFile FontFiles::face(FontFace which, bool bold) const {
    FontFile regular, heavy;
    switch (which) {
        case FontFace::Sans:
            regular = sans;
            heavy = sansBold;
            break;
        case FontFace::Arabic:
            regular = arabic;
            heavy = arabicBold;
            break;
        default:
            // One index serves both weights, so the regular and bold collections must list their
            // faces in the same order.
            regular = {cjk.path, cjkIndex(which)};
            heavy = {cjkBold.path, cjkIndex(which)};
            break;
    }
    // The regular file is returned unchecked, even when it is absent.
    return bold && exists(heavy) ? heavy : regular;
}

std::optional<std::string> FontFiles::missing() const {
    const struct {
        const FontFile& file;
        const char* package;
    } needed[] = {{sans, "fonts-noto-core"},
                  {arabic, "fonts-noto-core (or fonts-dejavu-core)"},
                  {cjk, "fonts-noto-cjk"}};
    for (const auto& n : needed) {
        if (!exists(n.file)) {
            return "font file missing: " + (n.file.path.empty() ? "(none set)" : n.file.path) +
                   " — install the Debian package " + n.package;
        }
    }
    return std::nullopt;
}

}  // namespace engine
