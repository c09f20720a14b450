// Level 29's widget classes, each a member of one of the runtime's families with its own
// values: locks and switches, pickups and reveals, slot clips, scenes, doors, exit and dog.
#pragma once

#include "engine/library/library.h"

namespace levels::level29 {

void addWidgets(engine::BehaviourRegistry& registry);

}  // namespace levels::level29
