// The runtime's test level (built in code) as a package the shell can host: "Game" + N makes a
// root carrying N, so it can stand in for a packaged level until that level exists.
#pragma once

#include "level_runtime/level_contract.h"

namespace levels {

inline constexpr const char* kTestLevelRootClass = "Game7_t";

// The test level's package, its root carrying number.
level_runtime::LevelPackage makeTestLevelPackage(
    int number, const std::shared_ptr<level_runtime::LevelServices>& services);

// A builder for the shell's packaged levels.
level_runtime::PackageBuilder testLevelBuilder(int number);

}  // namespace levels
