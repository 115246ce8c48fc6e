#pragma once

#include <map>

#include "engine/prelude.h"
#include "framework/events/event_args.h"
#include "game/win/exp_bar.h"
#include "store/shop/coin_bar.h"

// The coin and experience bar. It waits above the screen and slides in while coins are credited;
// a dialog's copy slides in at once.
class TopBar : public Component {
 public:
  static constexpr float kHiddenY = 400;
  static constexpr float kSlideSeconds = 0.3f;
  static constexpr float kCountSeconds = 0.3f;

  // Whether a credit slides the bar in; the home menu and the bag turn it off while they show.
  static bool bShow;

  void TopBarShow(int key, const Korva::EventArgs& param);
  void TopBarHide(int key, const Korva::EventArgs& param);
  void OnRefreshCoins(int key, const Korva::EventArgs& param);
  void OnRefreshEXP(int key, const Korva::EventArgs& param);

  // False for the game page's bar, which follows TopBarShow and TopBarHide.
  bool bDialog = true;
  Ref<Object> m_rtContainer;
  Ref<CoinBar> m_coinBar;
  Ref<ExpBar> m_expBar;  // Optional.

 private:
  void Start() override;
  void OnDestroy() override;
  void Slide(float y, Action arrived);
  Action Awaited(Action done);

  int m_showCount = 0;
  // The ends of credits still on their way, by the order they came in.
  std::map<int, Action> m_awaited;
  int m_lastCredit = 0;
};

// `bDialog` as for TopBar.
Object& BuildTopBar(Object& parent, bool bDialog);

// Scales an image to its parent, once it starts.
class ContentMode : public Component {
 public:
  enum class EnumContentMode { None, ScaleToFill, ScaleAspectFit, ScaleAspectFill };
  EnumContentMode contentMode = EnumContentMode::None;

 private:
  void Start() override;
};
