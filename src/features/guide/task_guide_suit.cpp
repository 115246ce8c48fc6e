/*
 * Moves the two-suit offer through its stored steps and opens the dialog when one is due.
 * OnDealEnded makes the offer or the question due, HasDialog reports it, and the two notification
 * calls show it; the dialog's answers set the steps in between.
 */
#include "features/guide/task_guide_suit.h"

#include "features/guide/guide_suit_dialog.h"
#include "profile/data_mgr.h"
#include "profile/player.h"

namespace {

constexpr char kStep[] = "Step";

int TotalWins() { return DataMgr::S().player().totalWinCount(); }

}  // namespace

TaskGuideSuit::TaskGuideSuit() {
  taskId = TaskID::GuideSuit;
  taskName = "GuideSuit";
  taskMinLevel = 0;
}

int TaskGuideSuit::step() const { return GetSettingInt(kStep, kNotOffered); }
void TaskGuideSuit::SetStep(int step) const { SetSettingInt(kStep, step, false, true); }

void TaskGuideSuit::OnDealEnded() {
  // Only at exactly three wins: a player who is past them has found the suits already.
  if (TotalWins() == kOfferAtWins && step() == kNotOffered) return SetStep(kOffer);
  // Reached at the end of the first deal after Try Now, which stored kTrying.
  if (step() == kTrying) SetStep(kQuestion);
}

bool TaskGuideSuit::HasDialog() const {
  // The note is left out, as it follows directly from an answer.
  return TotalWins() >= kOfferAtWins && (step() == kOffer || step() == kQuestion);
}

void TaskGuideSuit::ShowAppLaunchNotificationUI(TaskProcessFinishedCallback finishedCallback) {
  ShowDialog(std::move(finishedCallback));
}

void TaskGuideSuit::ShowBackToHomeNotificationUI(TaskProcessFinishedCallback finishedCallback) {
  ShowDialog(std::move(finishedCallback));
}

void TaskGuideSuit::ShowDialog(TaskProcessFinishedCallback finishedCallback) {
  GuideSuitDialog::Open(std::move(finishedCallback));
}
