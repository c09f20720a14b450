/*
 * Maps a picture definition to a file path in two stages: definitions of added libraries are
 * looked up by address, and others are tried by file name in each folder in turn.
 */
#include "engine/render/picture_files.h"

#include <algorithm>

#include "engine/library/library.h"

namespace engine {

void PictureFiles::addLibrary(const LibraryData& library) {
    for (const auto& [name, def] : library.pictures)
        known_[def.get()] = library.baseDir / def->file;
    addFolder(library.baseDir);
}

void PictureFiles::removeLibrary(const LibraryData& library) {
    for (const auto& [name, def] : library.pictures) known_.erase(def.get());
    // Just one entry is erased, so a folder added twice stays searchable until its second removal.
    const auto folder = std::find(folders_.begin(), folders_.end(), library.baseDir);
    if (folder != folders_.end()) folders_.erase(folder);
}

void PictureFiles::addFolder(std::filesystem::path folder) {
    folders_.push_back(std::move(folder));
}

std::filesystem::path PictureFiles::resolve(const PictureDef& picture) const {
    if (const auto it = known_.find(&picture); it != known_.end()) return it->second;
    // With ec passed, a check that fails reads as no match instead of throwing.
    std::error_code ec;
    for (const auto& folder : folders_) {
        std::filesystem::path candidate = folder / picture.file;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

PictureResolver PictureFiles::resolver() const {
    return [this](const PictureDef& picture) { return resolve(picture); };
}

}  // namespace engine
