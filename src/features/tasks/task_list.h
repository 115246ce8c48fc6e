#pragma once

#include <memory>
#include <vector>

#include "features/tasks/base_task.h"

// The game's tasks, one object of each, in the fixed order in which every fan-out visits them.
std::vector<std::unique_ptr<BasicTask>> MakeTaskList();
