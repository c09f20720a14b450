// The shell's own robot action: `print-file` writes the progress file as it stands on disk.
#pragma once

#include <string>

#include "engine/robot/robot_script.h"

namespace shell {

// Adds `print-file` to a script runner; filePath is the progress file's path.
void definePrintFile(engine::RobotScript& script, std::string filePath);

}  // namespace shell
