/*
 * Shows the player's balance and animates it towards new values. The amounts passed in do not set
 * the target: CountTo runs from the number on show to the balance in the player data, so that
 * balance must be updated before a count starts. Enabling the counter drops any lag and shows the
 * balance at once.
 */
#include "game/coin_counter.h"

#include "framework/sound/sfx_mgr.h"
#include "profile/player.h"
#include "ui/effects/tokens_fly_effect.h"
#include "ui/kit/kit.h"

namespace {

int Balance() { return DataMgr::S().player().coins(); }

}  // namespace

void CoinCounter::OnEnable() { ShowCoins(Balance()); }

void CoinCounter::ShowCoins(int coins) {
  m_displayedCoins = coins;
  m_textCoins->SetText(std::to_string(coins));
}

void CoinCounter::CountTo(int coins, float duration, Action finished) {
  // Adding 0.5 before the cast rounds to the nearest coin: 99.6 shows as 100, not 99.
  tween::Value(*this, static_cast<float>(m_displayedCoins), static_cast<float>(coins), duration,
               [this](float value) { ShowCoins(static_cast<int>(value + 0.5f)); })
      .OnComplete([this, coins, finished] {
        // The tween works in floats, which cannot hold every count above 16777216, so the exact
        // number is set at the end.
        ShowCoins(coins);
        if (finished) finished();
      });
}

void CoinCounter::IncreaseCoinAnimated(int, float duration, Action finished) {
  CountTo(Balance(), duration, std::move(finished));
}

// The balance is read when the tokens have landed, so coins added during the flight are counted
// too.
void CoinCounter::CoinTokensFly(int coins, bool showText, Vec2 start, Action finished) {
  constexpr float kCountSeconds = 0.3f;
  TokensFlyEffect::Show({
      .tokensNum = coins,
      .startPosition = start,
      .endPosition = m_goCoinIcon->WorldPosition(),
      .effectSound = EffectSound::AddCoin,
      .bShowText = showText,
      .finishedCallback =
          Guard([this, kCountSeconds, finished] { CountTo(Balance(), kCountSeconds, finished); }),
  });
}

Object& BuildCoinCounter(Object& parent, const kit::Place& place) {
  Object& root = kit::Box(parent, "coinBar", place);
  auto& counter = root.Add<CoinCounter>();
  kit::Panel(root, "pill", {.color = kit::color::Glass, .radius = place.size.y / 2});
  counter.m_goCoinIcon =
      kit::Picture(
          root, "coin",
          {.at = {4, 0}, .size = {place.size.y + 8, place.size.y + 8}, .anchor = anchor::Left})
          .object();
  // The width leaves room for the coin picture: a place of 300 by 80 gives a text of 180 by 68.
  counter.m_textCoins = kit::Label(root, "textCoins",
                                   {.at = {-kit::space::Gap, 0},
                                    .size = {place.size.x - place.size.y - 40, place.size.y - 12},
                                    .anchor = anchor::Right,
                                    .fontSize = kit::font::Heading,
                                    .color = kit::color::White,
                                    .lettering = kit::Lettering::Raised,
                                    .align = kit::Align::Right});
  return root;
}
