#include "features/tasks/task_list.h"

#include "features/daily_challenge/task_daily_challenge.h"
#include "features/daily_goals/task_daily_goals.h"
#include "features/daily_sign/task_daily_sign.h"
#include "features/star_chest/task_star_chest.h"

// The order is fixed: DailySign, Rate, UpdateChecker, UpdateBonus, IdlePush, LanguageSetting,
// Backup, NightPush, NoonPush, StarChest, DailyGoals, Guide, DailyChallenge, GuideSuit. Each task
// joins at its place when it is built.
std::vector<std::unique_ptr<BasicTask>> MakeTaskList() {
  std::vector<std::unique_ptr<BasicTask>> tasks;
  tasks.push_back(std::make_unique<TaskDailySign>());
  tasks.push_back(std::make_unique<TaskStarChest>());
  tasks.push_back(std::make_unique<TaskDailyGoals>());
  tasks.push_back(std::make_unique<TaskDailyChallenge>());
  return tasks;
}
