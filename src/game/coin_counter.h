#pragma once

#include "game/top_bar.h"
#include "ui/kit/boxes.h"

// The player's coins beside a coin picture; it counts to each new balance.
class CoinCounter : public TopBarCoins {
 public:
  void IncreaseCoinAnimated(int coins, float duration, Action finished) override;
  void CoinTokensFly(int coins, bool showText, Vec2 start, Action finished) override;

  Ref<Text> m_textCoins;
  Ref<Object> m_goCoinIcon;  // Where the flying coins land.

 private:
  void OnEnable() override;
  void CountTo(int coins, float duration, Action finished);
  void ShowCoins(int coins);

  int m_displayedCoins = 0;
};

Object& BuildCoinCounter(Object& parent, const kit::Place& place);
