// Level 29 as a package the shell hosts: its library from assets/level29, its classes bound to
// the level's board, state record, widgets and the runtime's controls.
#pragma once

#include <filesystem>

#include "level_runtime/level_contract.h"

namespace levels::level29 {

inline constexpr int kLevelNumber = 29;
inline constexpr const char* kRootClass = "Game29";

// The behaviour of every class of the level that has one.
engine::BehaviourRegistry registry(std::shared_ptr<level_runtime::LevelServices> services);

// A builder for the shell, reading assets / "level29" / "library.json" on first use.
level_runtime::PackageBuilder level29Builder(const std::filesystem::path& assets);

}  // namespace levels::level29
