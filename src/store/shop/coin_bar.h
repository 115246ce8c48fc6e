#pragma once

#include "engine/prelude.h"
#include "framework/events/event_args.h"

// The coin count of a top bar: it opens the shop, and counts towards a new balance.
class CoinBar : public Component {
 public:
  void ShowCoin(int coins);
  // Counts the shown number by `coins` (down for a negative amount).
  void IncreaseCoinAnimated(int coins, float duration, Action completion = {});
  // Coin tokens fly from `start` to the coin icon; the count follows as they land.
  void CoinTokensFly(int coins, bool bShowText, Vec2 start, Action completion = {});

  int shownCoins() const { return m_currentDisplayedCoins; }

  // For a bar on its own, such as one in a dialog: it counts every coin announcement itself.
  bool followsCoinMessages = false;

  Ref<Text> m_textCoins;
  Ref<Object> m_imageCoin;
  Sprite m_sprCoin;

 private:
  void Start() override;
  void OnEnable() override;
  void OnRefreshCoins(int key, const Korva::EventArgs& args);

  int m_currentDisplayedCoins = 0;
  Ref<Button> m_butttonCoin;
  Tween m_counting;
};

Object& BuildCoinBar(Object& parent, Vec2 at, Vec2 anchor);
