/*
 * Creates one new object of each listed task and hands the caller sole ownership of them all. The
 * position in the list is independent of the TaskID numbers and of the launch priority, which
 * outranks it in the chains.
 */
#include "features/tasks/task_list.h"

#include "features/backup/task_backup.h"
#include "features/daily_challenge/task_daily_challenge.h"
#include "features/daily_goals/task_daily_goals.h"
#include "features/daily_sign/task_daily_sign.h"
#include "features/guide/task_guide.h"
#include "features/guide/task_guide_suit.h"
#include "features/language/task_language_setting.h"
#include "features/rate/task_rate.h"
#include "features/reminders/task_idle_push.h"
#include "features/reminders/task_night_push.h"
#include "features/reminders/task_noon_push.h"
#include "features/star_chest/task_star_chest.h"
#include "features/update_bonus/task_update_bonus.h"

// The order is fixed: it is the order of every fan-out and the tie-break of every chain.
std::vector<std::unique_ptr<BasicTask>> MakeTaskList() {
  std::vector<std::unique_ptr<BasicTask>> tasks;
  tasks.push_back(std::make_unique<TaskDailySign>());
  tasks.push_back(std::make_unique<TaskRate>());
  tasks.push_back(std::make_unique<TaskUpdateChecker>());
  tasks.push_back(std::make_unique<TaskUpdateBonus>());
  tasks.push_back(std::make_unique<TaskIdlePush>());
  tasks.push_back(std::make_unique<TaskLanguageSetting>());
  tasks.push_back(std::make_unique<TaskBackup>());
  tasks.push_back(std::make_unique<TaskNightPush>());
  tasks.push_back(std::make_unique<TaskNoonPush>());
  // Stands ahead of TaskDailyChallenge, so on a win TaskStarChest::OnGameWin asks
  // playingChallenge() before the challenge task handles that win itself. Swapping the two could
  // change the answer, and with it whether the star's flight is shown.
  tasks.push_back(std::make_unique<TaskStarChest>());
  tasks.push_back(std::make_unique<TaskDailyGoals>());
  tasks.push_back(std::make_unique<TaskGuide>());
  tasks.push_back(std::make_unique<TaskDailyChallenge>());
  tasks.push_back(std::make_unique<TaskGuideSuit>());
  return tasks;
}
