// The words level.json uses for the runtime's enums: screen kinds, navigation actions and
// sounds, consume modes and drop effects, each spelled out here and nowhere else.
#pragma once

#include <string_view>

#include "level_runtime/level_tables.h"

namespace level_package {

template <typename E>
struct Word {
    std::string_view text;
    E value;
};

inline constexpr Word<level_runtime::ScreenKind> kScreenKinds[] = {
    {"room", level_runtime::ScreenKind::Room},
    {"zoom", level_runtime::ScreenKind::Zoom},
    {"inner", level_runtime::ScreenKind::Inner},
};

inline constexpr Word<level_runtime::NavRow::Action> kNavActions[] = {
    {"label", level_runtime::NavRow::Action::ToLabel},
    {"back", level_runtime::NavRow::Action::ToBackFrame},
    {"close", level_runtime::NavRow::Action::CloseStep},
};

inline constexpr Word<level_runtime::NavSound> kNavSounds[] = {
    {"none", level_runtime::NavSound::None},
    {"before", level_runtime::NavSound::BeforeJump},
    {"after", level_runtime::NavSound::AfterJump},
};

inline constexpr Word<level_runtime::Consume> kConsumeModes[] = {
    {"free", level_runtime::Consume::FreeSlot},
    {"keepHidden", level_runtime::Consume::KeepHidden},
    {"none", level_runtime::Consume::None},
};

inline constexpr Word<level_runtime::SceneEffect> kSceneEffects[] = {
    {"playFrom", level_runtime::SceneEffect::PlayFrom},
    {"goTo", level_runtime::SceneEffect::GoTo},
    {"marker", level_runtime::SceneEffect::Marker},
    {"none", level_runtime::SceneEffect::None},
};

}  // namespace level_package
