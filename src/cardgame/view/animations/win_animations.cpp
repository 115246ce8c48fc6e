/*
 * Plays the two endings of a won game. One swaps a theme's clip into the table's Animator and ends
 * by a timer; the other gives each card of the animation pile a sideways and a falling tween and
 * ends with the last of them. The sound and timers are started in Begin, and the animation owns
 * its timers and tweens, so only the Animator has to be switched off by hand.
 */
#include "cardgame/view/animations/win_animations.h"

#include "cardgame/view/table_canvas.h"
#include "engine/core/random.h"
#include "framework/sound/sfx_mgr.h"

namespace CardGame {
namespace {

constexpr float kSoundDelay = 0.45f;
constexpr float kSecondsAroundClip = 0.31f;

constexpr float kFallSeconds = 2;
constexpr float kDelayPerRank = 0.07f;
constexpr float kDelayPerFoundation = 0.08f;

}  // namespace

void TableAnimationWin::Begin() {
  auto& animator = *tableUI().object().Get<engine::Animator>();
  animator.SetEnabled(true);
  animator.ReplaceClip(kClipState, m_animationClip);
  animator.Play(kStartState);

  After(*this, kSoundDelay, [] { SFXMgr::S().Game(GameSound::WinAnimation); });
  // Counted from Begin: a clip of 2 s ends at 2.31 s, just past the 0.3 s lead-in and the clip.
  // Finish does not call Stop, so the Animator is switched off here first.
  After(*this, m_animationClip.length + kSecondsAroundClip, [this] {
    Stop();
    Finish();
  });
}

void TableAnimationWin::Stop() {
  auto& animator = *tableUI().object().Get<engine::Animator>();
  animator.Stop();
  animator.SetEnabled(false);
}

// Where a card's centre is when it stands on the foot of the first tableau pile.
float TableAnimationWinFall::LandingHeight() const {
  const PileUI& pile = *tableUI().m_goAnimationPile;
  const Vec2 foot = tableUI().TableauPiles().front()->GetBottomCenterWorldPosition();
  return pile.m_rtCardsContainer->WorldToLocal(foot).y + pile.cardUIs().front()->cardSize().y / 2;
}

void TableAnimationWinFall::Begin() {
  const CardUIs& cards = tableUI().m_goAnimationPile->cardUIs();
  const int count = static_cast<int>(cards.size());
  // Needs at least kValueCount cards, because the loop divides by this number. 52 cards of 13
  // values give 4 foundations.
  const int foundations = count / Card::kValueCount;
  const float landing = LandingHeight();

  Tween lastFall;
  for (int turn = 0; turn < count; ++turn) {
    // Cards are taken from the top down. With 52 cards, turn 5 is card 46, with rank 1 and
    // foundation 1, and it waits 0.07 + 0.08 = 0.15 s.
    Object& card = cards[count - 1 - turn]->object();
    const int rank = turn / foundations;
    const int foundation = turn % foundations;
    const float delay = kDelayPerRank * rank + kDelayPerFoundation * foundation;
    const float offset = m_spread.first - m_spread.step * foundation +
                         (0.5f - engine::Random::Shared().Value()) * m_spread.jitter;
    const float x = card.AnchoredPosition().x + (m_spread.mirrored ? -offset : offset);

    tween::MoveAnchoredX(card, x, kFallSeconds).SetDelay(delay).SetOwner(*this);
    lastFall = tween::MoveAnchoredY(card, landing, kFallSeconds)
                   .SetEase(Ease::OutBounce)
                   .SetDelay(delay)
                   .SetOwner(*this);
  }
  // The last turn has the highest rank and foundation, so the longest delay, and all falls take
  // equally long. With 52 cards it lands at 0.84 + 0.24 + 2 = 3.08 s.
  lastFall.OnComplete([this] { Finish(); });
  SFXMgr::S().Game(GameSound::WinAnimation);
}

}  // namespace CardGame
