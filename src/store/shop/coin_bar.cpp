/*
 * Shows the player's coins on a button that opens the coin shop, and animates changes of that
 * number. The shown count is kept apart from the balance: enabling the bar copies the balance
 * over, and later amounts are added to what is shown. Flying tokens hand over to the counting when
 * they arrive, and the caller's completion travels with them to the end of the count. The bar has
 * a single tween, so a new count must first finish or stop the one before.
 */
#include "store/shop/coin_bar.h"

#include <cmath>

#include "framework/events/event_system.h"
#include "profile/player.h"
#include "store/shop/coin_shop_dialog.h"
#include "ui/effects/tokens_fly_effect.h"
#include "ui/kit/kit.h"

void CoinBar::Start() {
  m_butttonCoin = object().Get<Button>();
  if (m_butttonCoin) m_butttonCoin->onClick.Add(this, [] { CoinShopDialog::Show(); });
  // The flag is read once, here, so it has to be set before Start runs.
  if (followsCoinMessages) {
    Korva::EventSystem::S().Register(UICommonMessage::RefreshCoins, this, &CoinBar::OnRefreshCoins);
  }
}

// Only counts: the top bar, which hears the same credit, reports its end to whoever asked, so
// that nothing the end starts runs twice.
void CoinBar::OnRefreshCoins(int, const Korva::EventArgs& args) {
  constexpr float kCountSeconds = 0.3f;
  constexpr size_t kParameters = 4;
  if (args.size() < kParameters) return;
  IncreaseCoinAnimated(args.Get<int>(0), kCountSeconds, {});
}

void CoinBar::OnEnable() { ShowCoin(DataMgr::S().player().coins()); }

void CoinBar::ShowCoin(int coins) {
  // A count still running would overwrite the new text at its next step.
  m_counting.Kill();
  m_currentDisplayedCoins = coins;
  m_textCoins->SetText(std::to_string(coins));
}

void CoinBar::IncreaseCoinAnimated(int coins, float duration, Action completion) {
  // A count that a newer one cuts short still reports its end: the top bar waits for each.
  m_counting.Complete();
  const int start = m_currentDisplayedCoins;
  // The target is stored at once, not when the count ends, so the next count starts from the right
  // number: at 100, +50 cut short by +20 first completes at 150, then runs from 150 to 170.
  m_currentDisplayedCoins = start + coins;
  m_counting = tween::Value(
      *this, static_cast<float>(start), static_cast<float>(m_currentDisplayedCoins), duration,
      [this](float value) { m_textCoins->SetText(std::to_string(static_cast<int>(value))); });
  m_counting.OnComplete(Guard([this, completion = std::move(completion)] {
    // The steps cut off fractions, and a float holds every whole number only up to 16777216, so
    // the last text comes from the int.
    m_textCoins->SetText(std::to_string(m_currentDisplayedCoins));
    if (completion) completion();
  }));
}

void CoinBar::CoinTokensFly(int coins, bool bShowText, Vec2 start, Action completion) {
  TokensFlyEffect::Show({.textType = TokensFlyEffect::TextType::COIN,
                         .tokensNum = coins,
                         .tokenSprite = m_sprCoin,
                         .startPosition = start,
                         .endPosition = m_imageCoin->WorldPosition(),
                         .effectSound = coins > 0 ? EffectSound::AddCoin : EffectSound::ReduceCoin,
                         .bShowText = bShowText,
                         .tokenArrivedCallback = Guard([this, coins, completion](float remaining) {
                           IncreaseCoinAnimated(coins, remaining, completion);
                         })});
}

Object& BuildCoinBar(Object& parent, Vec2 at, Vec2 anchor) {
  namespace color = kit::color;
  engine::Button& button =
      kit::BareButton(parent, "coinBar", {.at = at, .size = {330, 96}, .anchor = anchor});
  Object& face = kit::FaceOf(button);
  kit::Panel(face, "track", {.size = {300, 76}, .color = color::Glass, .radius = 38});
  // The component has to sit on the button's own object, where Start looks for the Button.
  auto& bar = button.object().Add<CoinBar>();
  bar.m_imageCoin =
      kit::Picture(face, "coin", {.at = {0, 0}, .size = {96, 96}, .anchor = anchor::Left}).object();
  bar.m_sprCoin = kit::PictureSprite("coin");
  bar.m_textCoins = kit::Label(face, "textCoins",
                               {.at = {104, 0},
                                .size = {150, 64},
                                .anchor = anchor::Left,
                                .fontSize = kit::font::Heading,
                                .color = color::White,
                                .lettering = kit::Lettering::Raised,
                                .align = kit::Align::Left});
  kit::Picture(face, "round_green", {.at = {-4, 0}, .size = {64, 64}, .anchor = anchor::Right});
  kit::Icon(face, "plus", {.at = {-14, 0}, .size = {44, 44}, .anchor = anchor::Right});
  return button.object();
}
