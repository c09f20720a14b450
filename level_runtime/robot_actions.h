// The game's robot actions that speak of the hosted level: inventory items by kind, checks of
// objects and of the state record as a walkthrough goes, and waiting on a condition.
#pragma once

#include "engine/robot/robot.h"
#include "engine/robot/robot_script.h"

namespace level_runtime {

// Adds to a script runner, for whichever level the stage shows:
//   tap-item KIND             press and release on the shown slot of item kind KIND
//   drag-item KIND PATH       that slot dragged in steps onto the object at PATH
//   expect PATH FIELD VALUE   FIELD: frame, label, visible (true or false) or text
//   expect-flag NAME true|false
//   wait-until PATH FIELD VALUE [MS]   ticks until it holds, at most MS (10000) of game time
void defineLevelActions(engine::RobotScript& script, engine::Robot& robot);

}  // namespace level_runtime
