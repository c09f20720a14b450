// A compiled level's package builder: its library read once from a file, on the first visit, and
// a fresh library with the level's classes built for every visit.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/library/library.h"
#include "level_runtime/level_contract.h"

namespace level_runtime {

// The level's classes for one visit's services.
using RegistryForVisit = std::function<engine::BehaviourRegistry(std::shared_ptr<LevelServices>)>;

// A library that cannot be read fails the visit with its one-line message; a later visit reads
// it again. Every visit sets services->library to its own library.
PackageBuilder libraryPackageBuilder(std::filesystem::path libraryFile, std::string rootClass,
                                     RegistryForVisit registry);

}  // namespace level_runtime
