/*
 * Keeps, for each sound name, a list of files from the registered packages, and play() hands the
 * last one to the back end's start(). Registering appends and forgetting removes, so an overridden
 * name comes back by itself.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/core/trace.h"
#include "engine/library/library.h"

namespace engine {

namespace {

double clampVolume(double volume) {
    // std::clamp would let NaN through, since every comparison with it is false.
    if (std::isnan(volume)) return 0.0;
    return std::clamp(volume, 0.0, 1.0);
}

}  // namespace

void Audio::registerLibrary(const Library& library) {
    const LibraryData& data = library.data();
    for (const auto& [name, file] : data.sounds) files_[name].push_back(data.baseDir / file);
}

void Audio::forgetLibrary(const Library& library) {
    const LibraryData& data = library.data();
    for (const auto& [name, file] : data.sounds) {
        const std::filesystem::path path = data.baseDir / file;
        forgetFile(path);
        // The package that had the name before plays it again.
        const auto found = files_.find(name);
        if (found == files_.end()) continue;
        auto& owners = found->second;
        // Searches from the latest entry back. A reverse iterator's base() lies one past its
        // element, so stepping once more first makes it point at the match itself.
        if (const auto it = std::find(owners.rbegin(), owners.rend(), path); it != owners.rend())
            owners.erase(std::next(it).base());
        // No empty list may stay in the map: play() calls back() on whatever it finds without
        // checking.
        if (owners.empty()) files_.erase(found);
    }
}

void Audio::play(std::string_view soundName, double volume) {
    const auto found = files_.find(soundName);
    if (found == files_.end()) {
        trace("sound '" + std::string(soundName) + "': no loaded package has it");
        return;
    }
    start(soundName, found->second.back(), clampVolume(volume));
}

}  // namespace engine
