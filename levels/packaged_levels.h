// The levels compiled into the application: one table, level number to the builder of its
// package. The application hands it to the shell as it is; nothing else registers a level.
#pragma once

#include <filesystem>
#include <map>

#include "level_runtime/level_contract.h"

namespace levels {

// assetsDir: the application's assets folder; level N's art is in its "levelNN" folder.
std::map<int, level_runtime::PackageBuilder> packagedLevels(const std::filesystem::path& assetsDir);

}  // namespace levels
