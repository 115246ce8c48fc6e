/*
 * Declares the goal dialog and the row it repeats, with the widgets both need as public members
 * for the builder to fill. The dialog owns the flow: it hands a row its goal through `SetCellData`
 * and starts its reward show, and the row reports back through the callback it was given. Goals
 * stay in `TaskDailyGoals`; the dialog points into them, so claiming changes the task itself.
 */
#pragma once

#include <array>

#include "ads/ad_types.h"
#include "engine/prelude.h"
#include "engine/ui/slider.h"
#include "features/daily_goals/task_daily_goals.h"
#include "ui/effects/tokens_fly_effect.h"

// One goal of the dialog: what it asks, how far it is, and Go or the stamp.
class DailyGoalCell : public Component {
 public:
  using DailyGoalType = TaskDailyGoals::DailyGoalType;

  // `isFinishTask` means finished and claimed: a goal that is only finished still shows as open.
  void SetCellData(DailyGoalType eDailyGoalType, bool isAutoOpen, bool isFinishTask);
  void DoCellClaimBonusAnimation(TokensFlyEffect::TokenArrivedCallback expFlyArrivedCallback);

  Ref<Text> m_textTaskContent;
  Ref<Text> m_textTaskCondition;
  Ref<engine::Slider> m_sliderTaskCondition;
  Ref<Image> m_imageTaskRewardIcon;
  Ref<Text> m_textTaskReward;
  Ref<Button> m_buttonGo;
  Ref<Object> m_imageFinish;
  Ref<Object> m_cellBgImage;
  Ref<Object> m_goExpReward;
  Sprite m_spriteExp;
  // The token in the dialog's head, where the rows' tokens fly to; set by the dialog, not by the
  // row builder.
  Ref<Object> topBarExpImage;

 private:
  void Start() override;
  void OnDestroy() override;
  void OnClickGo();
  void StartNewDeal();
  void OnVideoDismiss(bool result, AdType adType);

  DailyGoalType m_eDailyGoalType = DailyGoalType::None;
};

// The day's three goals. Opened with finished goals unclaimed, it claims them at once, pays, and
// opens one chest per goal before it closes itself.
class DailyGoalDialog : public Component {
 public:
  static constexpr int kBoxCount = 3;

  static void Show(bool autoOpen, float delayTime, Action closeCallback);

  Template m_goTaskCell;
  Ref<Object> m_goTaskCellContent;
  Ref<Button> m_buttonClose;
  Ref<engine::Slider> m_sliderActive;
  std::array<Ref<Object>, kBoxCount> m_goRewardBoxs;
  std::array<Sprite, kBoxCount> m_resDailyGoalBox;
  std::array<Sprite, kBoxCount> m_resDailyGoalBoxOpen;
  std::array<Sprite, kBoxCount> m_resDailyGoalBoxClose;
  Ref<Object> m_imageTopExp;
  Ref<Text> m_textRenewal;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  void SetUpBoxes();
  void AddCells();
  int ClaimAll();
  void PresentNext();
  void OnExpArrived(float remainDuration);
  void OpenBox(int box);
  void CloseAfterClaiming();
  void OnClickClose();
  Object& BoxPart(int box, const char* part) const;
  Image& BoxImage(int box, const char* part) const;
  float GoalShare(int goals) const;

  std::vector<TaskDailyGoals::Goal>* m_dicAllTaskData = nullptr;
  std::vector<TaskDailyGoals::Goal*> m_unclaimedDailyGoals;
  // Goals claimed before this opening; the claim does not raise it.
  int m_finishCount = 0;
  int m_animationIndex = 0;
  // Sum of the multipliers of the base reward, not coins.
  int m_claimedSum = 0;
  std::vector<Ref<DailyGoalCell>> m_cells;
  bool m_autoOpen = false;
  float m_showingDelayTime = 0;
  Action m_closeCallback;
};

Object& BuildDailyGoalDialog(Object& parent);
