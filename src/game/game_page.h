#pragma once

#include <optional>

#include "engine/prelude.h"
#include "framework/events/event_args.h"
#include "ui/queues/p_queue.h"
#include "ui/ui_page.h"

class GameStatusBar;
class GameControlBar;
class TopBar;

// The messages of the game page's home queue; the numbers and priorities are fixed.
enum class HomeQueueMessageID {
  AppLaunchNotification = 3,
  Empty = 4,
  BackToHomeNotification = 10,
  RemainingAppLaunchNotifications = 11,
};

// The only page: the bars over the table from the start of one deal to the next. It runs the
// home queue of task screens, pauses the clock under dialogs and leads a win to the next deal.
class GamePage : public Component, public UIPage {
 public:
  static constexpr int kAppLaunchPriority = 300;
  static constexpr int kEmptyPriority = 100;
  static constexpr int kBackToHomePriority = 200;
  static constexpr int kRemainingAppLaunchPriority = 98;

  void PageWillAppearAnimated(Action finishedCallback) override;
  void PageDidAppear() override {}
  void PageWillDisappearAnimated(Action finishedCallback) override;
  void PageDidDisappear() override {}

  void OnMoveCallback();
  void AnimationStartCallback(const std::string& tag);
  void AnimationFinishedCallback(const std::string& tag);
  void OnUIDialogDidShow(int key, const Korva::EventArgs& param);
  void OnUIDialogDidHide(int key, const Korva::EventArgs& param);
  void OnFlyThemeItem();
  // After the results: the game scene deals the next graded deal and replaces this page.
  void BackToHome(bool bDone);

  Ref<GameStatusBar> m_gameStatusBar;
  Ref<GameControlBar> m_gameControlBar;
  Ref<TopBar> m_topBar;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void CacheAndShowAD();
  void BuildHomeQueue();
  void StartGame();
  Routine ShowGameToolBar();
  void TakeNextHomeMessage();
  void OnPQMessage(ZV::PQueue& queue, ZV::PQMessage& message);
  void UpdateModeProgress();
  void SetButtonsDisabled(bool disabled);
  void SetBarsTakeTouches(bool take);
  void SendFirstMove();
  void SendTaData();
  void OnWin();
  void ShowBestScore();
  void ShowLevelUpOrGoOn();
  void ShowGameWinNotifications();
  void ShowDailyGoalsThenResults();
  void ShowResults();

  int m_gameStartedLevel = 0;
  bool m_barsShown = false;
  std::optional<ZV::PQueue> m_homeQueue;
};

Object& BuildGamePage(Object& parent);
