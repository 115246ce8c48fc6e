/*
 * Moves the reward chest from one animation state to the next and keeps its coin count in step
 * with the knocks. SetData stores the base coins and the callbacks and shows the plain amount; the
 * clip events then call the two callbacks below.
 */
#include "game/win/result_chest.h"

void ResultChestComponent::SetData(int baseCoins, int nMultiples, Action onAnimatorOver,
                                   Action onPlaySound) {
  m_baseCoins = baseCoins;
  m_nMultiples = nMultiples;
  m_callBackOnAnimatorOver = std::move(onAnimatorOver);
  m_callBackOnPlaySound = std::move(onPlaySound);
  ShowCoins(baseCoins);
}

void ResultChestComponent::AppearOverCallBack() { m_animator->Play(kTurnState); }

void ResultChestComponent::ScaleNumberCallBack(int nScaleTime) {
  // The closing signal, not a count: the chest goes to its waiting state before the owner is told.
  if (nScaleTime == -1) {
    m_animator->Play(kWaitingState);
    if (m_callBackOnAnimatorOver) m_callBackOnAnimatorOver();
    return;
  }
  if (m_callBackOnPlaySound) m_callBackOnPlaySound();
  // The base counts as the first multiple: with 50 coins, knock 1 shows 100 and knock 6 shows 350.
  ShowCoins((nScaleTime + 1) * m_baseCoins);
}

void ResultChestComponent::ShowCoins(int coins) {
  m_textRewardCount->SetText("+" + std::to_string(coins));
}
