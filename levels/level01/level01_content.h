// Level 1's board settings and content tables: item names, the screen map, examine and clean-up
// rows, hint set-ups and the drop rules, one line per row.
#pragma once

#include "level_runtime/board_settings.h"

namespace levels::level01 {

inline constexpr int kLevelNumber = 1;
inline constexpr int kItemKinds = 35;

level_runtime::BoardSettings boardSettings();
level_runtime::LevelContent levelContent();

}  // namespace levels::level01
