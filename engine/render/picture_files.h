// Finds the file of a library picture: each library's pictures live relative to its folder.
// The renderer asks a resolver; PictureFiles is the usual one, fed with the loaded libraries.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "engine/display/symbol.h"

namespace engine {

struct LibraryData;

// The full path of a picture's file, or an empty path when it cannot be found.
using PictureResolver = std::function<std::filesystem::path(const PictureDef&)>;

class PictureFiles {
public:
    // Every picture the library declares is found in the library's folder.
    void addLibrary(const LibraryData& library);
    // A library that has gone: its pictures and folder are forgotten, as a later library's
    // definitions may come back at the same addresses.
    void removeLibrary(const LibraryData& library);
    // A folder tried, in the order added, for pictures no library declared.
    void addFolder(std::filesystem::path folder);

    std::filesystem::path resolve(const PictureDef& picture) const;
    // A resolver reading this object (which must outlive it).
    PictureResolver resolver() const;

private:
    std::map<const PictureDef*, std::filesystem::path> known_;
    std::vector<std::filesystem::path> folders_;
};

}  // namespace engine
