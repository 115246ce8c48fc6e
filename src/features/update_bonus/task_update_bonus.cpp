/*
 * Detects at start that the app is newer than the version this task last stored, and remembers in
 * a setting that a bonus is due. The manager's launch chain then reads that setting through
 * hasAppLaunchNotificationUI and has the dialog opened, which may happen in a later run than the
 * detection.
 */
#include "features/update_bonus/task_update_bonus.h"

#include "features/update_bonus/update_bonus_dialog.h"
#include "framework/utils.h"
#include "platform/bridge/kv_jni.h"
#include "platform/records/s3_config.h"
#include "profile/data_mgr.h"

namespace {

constexpr char kLastVersion[] = "LastVersion";
constexpr char kHasUpdateBonus[] = "HasUpdateBonus";
// What a player who had already won when this task first ran is taken to have had.
constexpr char kFirstVersion[] = "1.0.0";

}  // namespace

TaskUpdateBonus::TaskUpdateBonus() {
  taskId = TaskID::UpdateBonus;
  taskName = "UpdateBonus";
  taskAppLaunchPriority = TaskAppLaunchPriority::UpdateBonus;
}

bool TaskUpdateBonus::hasUpdateBonus() const { return GetSettingBool(kHasUpdateBonus, false); }
void TaskUpdateBonus::SetHasUpdateBonus(bool has) const {
  SetSettingBool(kHasUpdateBonus, has, false, false);
}

std::string TaskUpdateBonus::GetIsUpgradeFromAppVersion() const {
  const std::string appVersion = KVJni::GetAppVersion();
  std::string last = GetSettingString(kLastVersion, "");
  // The first call also writes the setting. If the level is above 1 it stores 1.0.0, so an app at
  // 1.2.0 counts as upgraded; otherwise it stores the app's own version and the result is empty.
  if (last.empty()) {
    last = TasksMgr::S().GetCurrentLevel() > 1 ? kFirstVersion : appVersion;
    SetSettingString(kLastVersion, last, false, true);
  }
  // Strictly older only, so the same version or a return to an older app gives no bonus.
  if (Utils::ConvertVersionStringToNumber(last) < Utils::ConvertVersionStringToNumber(appVersion)) {
    return last;
  }
  return {};
}

void TaskUpdateBonus::OnStart() {
  if (GetIsUpgradeFromAppVersion().empty()) return;
  SetHasUpdateBonus(true);
  SetSettingString(kLastVersion, KVJni::GetAppVersion(), false, true);
}

void TaskUpdateBonus::ShowAppLaunchNotificationUI(TaskProcessFinishedCallback callback) {
  // Cleared before the dialog opens, because the chain asks this task again after the callback and
  // would otherwise show the bonus a second time.
  SetHasUpdateBonus(false);
  const int bonus = DataMgr::S().s3Config().GetUpdateBonusThisVersion();
  UpdateBonusDialog::Show(bonus, [callback = std::move(callback)] {
    if (callback) callback();
  });
}

TaskUpdateChecker::TaskUpdateChecker() {
  taskId = TaskID::UpdateChecker;
  taskName = "UpdateChecker";
}
