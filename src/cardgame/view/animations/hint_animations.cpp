/*
 * Plays the hints of a sequence, either ghost cards gliding to a target or piles blinking, and
 * handles the table's light around them. Only the first step dims and only the last brings the
 * light back. A step starts its motion, schedules the light with DimUntil() and ends through
 * FinishHint(); Stop() is the way out when it is cut short.
 */
#include "cardgame/view/animations/hint_animations.h"

#include "cardgame/view/table_canvas.h"

namespace CardGame {
namespace {

constexpr float kGhostFadeSeconds = 0.2f;
// The light is back just before a blink ends.
constexpr float kLightBeforeBlinkEnds = 0.21f;

}  // namespace

void TableAnimationHint::DimUntil(float seconds) {
  if (m_step.tableFadeIn) tableUI().SwitchLight(false, kLightSeconds);
  After(*this, seconds, [this] { Relight(); });
}

// Clearing the flag makes a second call do nothing, so the timer and FinishHint() can both call
// this.
void TableAnimationHint::Relight() {
  if (std::exchange(m_step.tableFadeOut, false)) tableUI().SwitchLight(true, kLightSeconds);
}

// Ignores the step's flags, as a sequence stopped midway would otherwise leave the table dark.
void TableAnimationHint::Stop() { tableUI().SwitchLight(true, 0); }

void TableAnimationHint::FinishHint() {
  // The delayed call ends with this animation, and a long frame can get here first.
  Relight();
  Finish();
}

void TableAnimationHintCard::Begin() {
  const CardUIs& ghosts = tableUI().m_goHintPile->cardUIs();
  for (size_t i = 0; i < ghosts.size(); ++i) {
    // Needs one recorded status per ghost, in the pile's order; at() throws if there are fewer.
    ghosts[i]->DoChangeUIStatusAnimation(m_uiStatusFrom.at(i), tableUI().transContainer(),
                                         m_animationDuration);
  }
  DimUntil(m_animationDuration + m_lightDelay);
  After(*this, m_animationDuration, [this] { FadeGhosts(); });
}

void TableAnimationHintCard::FadeGhosts() {
  const Action end = Guard([this] {
    tableUI().ClearFakeCards();
    FinishHint();
  });
  for (const Ref<CardUI>& ghost : tableUI().m_goHintPile->cardUIs()) {
    ghost->DoFadeAnimation(false, kGhostFadeSeconds, end);
  }
}

void TableAnimationHintCard::Stop() {
  tableUI().ClearFakeCards();
  TableAnimationHint::Stop();
}

void TableAnimationHintPiles::Begin() {
  if (m_piles.empty()) {
    // An earlier step may have dimmed the table, so the light is restored even though nothing
    // blinks.
    TableAnimationHint::Stop();
    return Finish();
  }
  for (const Ref<PileUI>& pile : m_piles) {
    pile->DoBlinkAnimation(m_animationDuration, Guard([this] { FinishHint(); }));
  }
  // Relighting takes 0.2 seconds and starts 0.21 before the end.
  DimUntil(m_animationDuration - kLightBeforeBlinkEnds);
}

void TableAnimationHintPiles::Stop() {
  for (const Ref<PileUI>& pile : m_piles) pile->CancelAnimation();
  TableAnimationHint::Stop();
}

}  // namespace CardGame
