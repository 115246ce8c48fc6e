#pragma once

#include "engine/animation/animator.h"
#include "engine/prelude.h"

// The chest of the reward dialog. Its clips drive it: the appear clip ends in AppearOverCallBack,
// the knocking clip raises ScaleNumberCallBack with rising counts and finally with -1.
class ResultChestComponent : public Component {
 public:
  static constexpr char kAppearState[] = "ResultBonusBoxAppear";
  static constexpr char kTurnState[] = "ResultBonusBox1Turn6";
  static constexpr char kWaitingState[] = "ResultBonusBoxWaiting2";

  void SetData(int baseCoins, int nMultiples, Action onAnimatorOver, Action onPlaySound);
  void AppearOverCallBack();
  void ScaleNumberCallBack(int nScaleTime);

  Ref<Text> m_textRewardCount;
  Ref<engine::Animator> m_animator;

 private:
  void ShowCoins(int coins);

  Action m_callBackOnAnimatorOver;
  Action m_callBackOnPlaySound;
  int m_nMultiples = 6;
  int m_baseCoins = 0;
};

// The chest with its three clips; `knocks` counts rise from 1 to it before the closing -1.
ResultChestComponent& BuildResultChest(Object& parent, Vec2 at, int knocks);
