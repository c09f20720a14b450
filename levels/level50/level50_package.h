// Level 50 as a package inside the application: its library from the assets folder, read once,
// and for each visit a fresh library with the level's classes.
#pragma once

#include <filesystem>

#include "level_runtime/level_contract.h"

namespace levels {

inline constexpr const char* kLevel50RootClass = "Game50";

// assets: the application's assets folder (its "level50" folder holds the library).
level_runtime::PackageBuilder level50Builder(const std::filesystem::path& assets);

}  // namespace levels
