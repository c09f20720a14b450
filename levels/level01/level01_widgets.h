// The registry of level 1's classes: root, board, state record, inventory, level UI controls and
// every widget of the tower, each a row on the runtime's families or one of the level's own.
#pragma once

#include <memory>

#include "engine/library/library.h"
#include "level_runtime/level_services.h"

namespace levels::level01 {

inline constexpr const char* kRootClass = "Game1";
inline constexpr const char* kBoardClass = "GameMc_1";

engine::BehaviourRegistry makeLevel01Registry(
    std::shared_ptr<const level_runtime::LevelServices> services);

}  // namespace levels::level01
