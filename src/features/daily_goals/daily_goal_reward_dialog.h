#pragma once

#include <array>

#include "engine/prelude.h"

// The chest of the reward dialog: it rocks shut, bursts open and shows its coins.
class DailyGoalsChestBehaviour : public Component {
 public:
  static constexpr int kLevels = 3;

  Ref<Image> m_imageBox;
  Ref<Image> m_imageBoxOpen;
  Ref<Image> m_imageBoxClose;
  // Boxes of levels 1 to 3, then their open pictures, then their closed ones.
  std::array<Sprite, 3 * kLevels> m_resBoxs;
  Ref<Text> m_textPicReward;
  Ref<Object> m_goShine;

  int chestLevel = 1;
  int reward = 0;

 private:
  void Start() override;
};

// Presents one claimed goal's chest; Done leads to the next.
class DailyGoalRewardDialog : public Component {
 public:
  static void Show(int chestLevel, Action doneCallBack);
  void SetDoneCallBackData(Action doneCallBack);

  Ref<Button> m_buttonDone;
  Ref<DailyGoalsChestBehaviour> m_goBonusBox;
  int chestLevel = 1;

 private:
  void Start() override;
  void OnClickDone();

  Action m_clickDoneCallBack;
};

Object& BuildDailyGoalRewardDialog(Object& parent);
