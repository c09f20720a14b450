// Level 1 as a package the shell hosts: its library (read once from assets/level01, on the first
// visit) with the level's classes, built afresh for every visit.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/library/library.h"
#include "level_runtime/level_contract.h"

namespace levels::level01 {

// The builder of the packaged levels' table. A library that cannot be read fails the visit
// with its one-line message (the shell shows the load error); a later visit reads it again.
level_runtime::PackageBuilder level01Builder(const std::filesystem::path& assets);

}  // namespace levels::level01
