/*
 * Scatters a handful of tokens at a start point, shows the amount and sends the tokens one after
 * another to an end point. Show stores the flight that Start reads, so it must be in place by
 * then. Start runs Appear and ShowCount together, the last fade leads to Fly, and the last landing
 * leads to Finish. A timer and a close message can end the effect earlier through ForceClose.
 */
#include "ui/effects/tokens_fly_effect.h"

#include <span>

#include "framework/events/event_system.h"
#include "framework/sound/sfx_mgr.h"
#include "ui/ui_mgr.h"

namespace {

// Ten tokens need about 1.2 s: 0.48 to appear, 0.01 of pause, 0.315 of stagger and 0.4 for the
// last flight. Longer timings or more tokens must still fit in the limit, or the effect is cut
// off.
constexpr float kLifeLimit = 1.5f;
constexpr float kAppearSeconds = 0.3f;
constexpr float kAppearStagger = 0.02f;
constexpr float kPauseBeforeFlight = 0.01f;
constexpr float kFlightSeconds = 0.4f;
constexpr float kFlightStagger = 0.035f;
constexpr float kCountSeconds = 0.3f;
constexpr float kCountInDelay = 0.05f;
constexpr float kCountOutDelay = 0.1f;

struct CountColors {
  Color text;
  Color shadow;
  Color outline;
};
// By TextType.
constexpr CountColors kCountColors[] = {
    {Color::Bytes(253, 255, 91), Color::Bytes(204, 91, 0), Color::Bytes(106, 60, 0)},
    {Color::Bytes(255, 216, 132), Color::Bytes(215, 85, 3), Color::Bytes(166, 15, 0)},
    {Color::Bytes(139, 251, 255), Color::Bytes(65, 104, 236), Color::Bytes(0, 50, 177)},
};

}  // namespace

void TokensFlyEffect::Show(Flight flight) {
  UIMgr::S().OpenEffect(UIEffectName::TokensFlyEffect, [&](Object& root) {
    root.Get<TokensFlyEffect>()->m_flight = std::move(flight);
  });
}

// Destroys the effect without running finishedCallback, unlike Finish.
void TokensFlyEffect::ForceClose() { object().Destroy(); }

void TokensFlyEffect::Start() {
  Korva::EventSystem::S().Register(UICommonMessage::CloseTokensFlyEffect, this,
                                   &TokensFlyEffect::ForceClose);
  m_contentObj->SetWorldPosition(m_flight.startPosition);
  for (const Ref<Object>& token : m_tokenObjs) token->SetActive(false);
  After(kLifeLimit, [this] { ForceClose(); });

  // With nothing to fly, no tween would ever lead to Finish, so it is called here and
  // finishedCallback still runs.
  if (UsedTokenCount() == 0) return Finish();
  Appear();
  ShowCount();
}

// Limits the tokens, not the amount shown: 25 flies ten tokens under a "+25", and a negative
// number flies none.
int TokensFlyEffect::UsedTokenCount() const {
  return std::clamp(m_flight.tokensNum, 0, static_cast<int>(m_tokenObjs.size()));
}

void TokensFlyEffect::ShowCount() {
  // The enum value is the row number, so TextType and the table must keep the same order and
  // length.
  const CountColors& colors = kCountColors[static_cast<int>(m_flight.textType)];
  m_tokensNumText->SetColor(colors.text);
  m_tokensNumText->SetShadowColor(colors.shadow);
  m_tokensNumText->SetOutlineColor(colors.outline);
  m_tokensNumText->SetText("+" + std::to_string(m_flight.tokensNum));

  Object& count = m_tokensNumText->object();
  // A single token shows no number, even when bShowText is set.
  count.SetActive(m_flight.tokensNum > 1 && m_flight.bShowText);
  count.SetScale(0);
  tween::Scale(count, 1, kCountSeconds).SetEase(Ease::OutBack).SetDelay(kCountInDelay);
}

void TokensFlyEffect::Appear() {
  Tween fade;
  float delay = 0;
  // Takes tokens from the end of the list: three tokens use the places (-56, -8), (52, -12) and
  // (0, 0).
  for (const Ref<Object>& token : std::span(m_tokenObjs).last(UsedTokenCount())) {
    token->SetActive(true);
    Image& image = *token->Get<Image>();
    if (m_flight.tokenSprite) image.SetSprite(m_flight.tokenSprite);
    // A zero size means that the token keeps the size from the template.
    if (m_flight.startLayoutRectSize != Vec2{}) token->SetSizeDelta(m_flight.startLayoutRectSize);
    image.SetColor(engine::kWhite.WithAlpha(0));
    fade = tween::Fade(image, 1, kAppearSeconds).SetDelay(delay);
    delay += kAppearStagger;
  }
  // `fade` now holds the last token's tween, which started latest and so ends last. It needs at
  // least one token, which Start has checked.
  fade.OnComplete([this] { After(kPauseBeforeFlight, [this] { Fly(); }); });
}

void TokensFlyEffect::Fly() {
  if (m_flight.effectSound != EffectSound::None) SFXMgr::S().Effect(m_flight.effectSound);

  const int last = UsedTokenCount() - 1;
  for (int turn = 0; turn <= last; ++turn) {
    // Counts back from the end of the list, so the token in the middle, which appeared last,
    // leaves first.
    Object& token = *m_tokenObjs[m_tokenObjs.size() - 1 - turn];
    FlyToken(token, kFlightStagger * turn).OnComplete([this, &token, turn, last] {
      // The first landing reports how long the rest will take to land: 0.315 s for ten tokens, 0
      // for one.
      if (turn == 0) RunOnce(m_flight.tokenArrivedCallback, kFlightStagger * last);
      token.SetActive(false);
      // Comes last because Finish destroys the effect that owns the tokens.
      if (turn == last) Finish();
    });
  }
  // An EXP amount is not scaled away and stays until the effect is destroyed.
  if (m_flight.textType != TextType::EXP) {
    tween::Scale(m_tokensNumText->object(), 0, kCountSeconds)
        .SetEase(Ease::InBack)
        .SetDelay(kCountOutDelay);
  }
}

Tween TokensFlyEffect::FlyToken(Object& token, float delay) {
  // Start and size are read before the delay, while the token still rests in its place.
  const Vec2 from = token.WorldPosition();
  const Vec2 fromSize = token.SizeDelta();
  // A zero end size means no change of size during the flight.
  const Vec2 toSize = m_flight.endLayoutRectSize == Vec2{} ? fromSize : m_flight.endLayoutRectSize;
  const auto place = [=, this, &token](float progress) {
    token.SetWorldPosition(engine::Lerp(from, m_flight.endPosition, progress));
    token.SetSizeDelta(engine::Lerp(fromSize, toSize, progress));
  };
  return tween::Value(token, 0, 1, kFlightSeconds, place).SetEase(Ease::InBack).SetDelay(delay);
}

void TokensFlyEffect::Finish() {
  // The callback comes before the destroy, while the effect and its flight data still exist.
  RunOnce(m_flight.finishedCallback);
  object().Destroy();
}
