// The hosted level as the shell sees it: the level contract's HostedLevel (pause, resume, its
// save, its popup language, its number). The level host finds it in MC; tests host a fake.
#pragma once

#include "level_runtime/hosted_level.h"

namespace shell {

using level_runtime::HostedLevel;

}  // namespace shell
