#pragma once

#include "engine/prelude.h"

// The way to the publisher's other games. The first visit of a day pays a few coins, which fly
// in before the list opens.
class ButtonMore : public Component {
 public:
  static constexpr int kDailyVisitCoins = 20;

  Ref<Object> m_goMoreGameAddCoinHint;

 private:
  void Awake() override;
  void Start() override;
  void OnClick();
};
