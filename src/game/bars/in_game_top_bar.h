#pragma once

#include "engine/prelude.h"

// A coin count of its own: it starts at the player's balance and then shows whatever it is given,
// so that a screen can let the count lag behind the balance while coins are on their way.
class InGameTopBar : public Component {
 public:
  void DisplayValue(int coin);

  int displayedCoins() const { return m_displayedCoins; }
  void SetDisplayedCoins(int coins);

  Ref<Text> m_textCoins;

 private:
  void Start() override;

  int m_displayedCoins = 0;
};

Object& BuildInGameTopBar(Object& parent);
