// Level 29's content: where every board instance stands, the board's settings and its tables
// (screens, navigation, examine and clean-up rows, hints and drop rules).
#pragma once

#include <string_view>
#include <vector>

#include "level_runtime/board_settings.h"

namespace levels::level29 {

// One board instance on one screen: its instance name and its class in the library.
struct Placed {
    std::string_view screen;
    std::string_view instance;
    std::string_view className;
};
const std::vector<Placed>& placement();

// The board's frames that scripts or the art rely on.
inline constexpr int kFrameMain1 = 23;
inline constexpr int kFrameZoom1 = 28;  // "zoom1" .. "zoom31" on frames 28 .. 58
inline constexpr int kFrameChit6 = 62;
inline constexpr int kFrameCong = 76;

level_runtime::BoardSettings boardSettings();
level_runtime::LevelContent levelContent();

}  // namespace levels::level29
