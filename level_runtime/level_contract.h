// The level contract, both sides: what a package reaches of the shell (LevelShell) and what the
// shell uses of a package (its root's getAccess and the root as a HostedLevel). Every package
// and the shell include this header and nothing else of each other.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/value.h"
#include "engine/library/library.h"
#include "level_runtime/hosted_level.h"
#include "level_runtime/level_numbers.h"
#include "level_runtime/level_root.h"
#include "level_runtime/level_services.h"
#include "level_runtime/level_shell.h"

namespace level_runtime {

// "Game" + N: the shell's save slot of level N and the name of package N.
inline std::string gameSlotName(int levelNumber) {
    return "Game" + std::to_string(levelNumber);
}

// A loaded package: its clip library and the class of its root. Package "Game" + N makes a
// LevelRoot whose WalkThrough_url_no is N.
struct LevelPackage {
    std::shared_ptr<engine::Library> library;
    std::string rootClass;
};

// Builds a package for one visit: every visit gets fresh services and a fresh library, so the
// level's state record starts from its defaults. The builder sets services->library.
using PackageBuilder = std::function<LevelPackage(std::shared_ptr<LevelServices> services)>;

// What the shell uses of a hosted package besides getAccess: the root as a HostedLevel.

}  // namespace level_runtime
