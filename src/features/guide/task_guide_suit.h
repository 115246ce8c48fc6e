#pragma once

#include "features/tasks/tasks_mgr.h"

// After the third win, offers once to try two suits, and after one such deal asks whether to
// keep them. The whole sequence is one stored step.
class TaskGuideSuit : public BasicTaskCreator<TaskGuideSuit> {
 public:
  enum Step {
    kNotOffered = -2,
    kDone = -1,
    kOffer = 0,
    kQuestion = 1,
    kNote = 2,
    kTrying = 3,
  };
  static constexpr int kOfferAtWins = 3;

  TaskGuideSuit();

  int step() const;
  void SetStep(int step) const;

  void OnGameWin() override { OnDealEnded(); }
  void OnGameFailed() override { OnDealEnded(); }
  bool hasAppLaunchNotificationUI() override { return HasDialog(); }
  bool hasBackToHomeNotificationUI() override { return HasDialog(); }
  void ShowAppLaunchNotificationUI(TaskProcessFinishedCallback finishedCallback) override;
  void ShowBackToHomeNotificationUI(TaskProcessFinishedCallback finishedCallback) override;

 private:
  void OnDealEnded();
  bool HasDialog() const;
  static void ShowDialog(TaskProcessFinishedCallback finishedCallback);
};
