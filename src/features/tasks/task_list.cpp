#include "features/tasks/task_list.h"

// The order is fixed: DailySign, Rate, UpdateChecker, UpdateBonus, IdlePush, LanguageSetting,
// Backup, NightPush, NoonPush, StarChest, DailyGoals, Guide, DailyChallenge, GuideSuit. Each task
// joins at its place when it is built.
std::vector<std::unique_ptr<BasicTask>> MakeTaskList() { return {}; }
