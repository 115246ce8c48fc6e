/*
 * Shows the player's total experience as a level and a fill, and animates a gain on top of it.
 * ShowExp takes a snapshot of total, level and progress when the bar is enabled, and gains are
 * measured from that snapshot, not from the profile. ExpTokensFly sends tokens to the trophy and
 * passes the time that remains to IncreaseExpAnimated, which moves the slider through FillTo.
 * Tweens are owned by the bar itself, so one Kill stops whatever fill is running.
 */
#include "game/win/exp_bar.h"

#include "profile/player.h"
#include "ui/effects/tokens_fly_effect.h"

namespace {

Player& ThePlayer() { return DataMgr::S().player(); }

// The share of the current level already earned: 30 gained of 120 needed gives 0.25.
float ProgressOf(int totalExp) {
  const Player& player = ThePlayer();
  return static_cast<float>(player.GetCurrentLevelExp(totalExp)) /
         static_cast<float>(player.GetNextLevelNeededExp(totalExp));
}

}  // namespace

void ExpBar::OnEnable() { ShowExp(); }

void ExpBar::ShowExp() {
  m_currentDisplayedExp = ThePlayer().totalExp();
  m_currentDisplayedLevel = ThePlayer().GetLevelOfExp(m_currentDisplayedExp);
  m_currentExpProgress = ProgressOf(m_currentDisplayedExp);
  // Stopped before the slider is set, or a fill still running would write over the fresh value.
  tween::Kill(*this);
  m_sliderExp->SetValue(m_currentExpProgress);
  ShowLevel(m_currentDisplayedLevel);
}

void ExpBar::ShowLevel(int level) {
  m_textLevel->SetText("Lv." + std::to_string(level));
  if (m_buttonTrophy) m_buttonTrophy->SetData(level);
}

// Starts from where the slider stands now. Negative seconds count as zero, which the level-up path
// below relies on.
Tween ExpBar::FillTo(float progress, float seconds) {
  engine::Slider& slider = *m_sliderExp;
  return tween::Value(*this, slider.Value(), progress, std::max(seconds, 0.0f),
                      [&slider](float value) { slider.SetValue(value); })
      .SetEase(Ease::Linear);
}

void ExpBar::IncreaseExpAnimated(int exp, float duration, Action finishedCallback) {
  const int target = m_currentDisplayedExp + exp;
  const int toLevel = ThePlayer().GetLevelOfExp(target);
  const float toProgress = ProgressOf(target);
  // Taken from the snapshot rather than the slider, so a fill cut short does not alter the split
  // of the time.
  const float fromProgress = m_currentExpProgress;
  const auto finish = [callback = std::move(finishedCallback)] {
    if (callback) callback();
  };
  tween::Kill(*this);

  // Three cases: the same level fills straight on, one level up fills in two legs, and a larger
  // change jumps to the end without a tween and calls back before returning.
  if (toLevel == m_currentDisplayedLevel) {
    FillTo(toProgress, duration).OnComplete(finish);
  } else if (toLevel == m_currentDisplayedLevel + 1) {
    // The time to the top is the share of the way that lies in the old level, as seconds.
    const float toTop = (1 - fromProgress) / ((1 - fromProgress) + toProgress);
    // From 0.75 to 0.25 of the next level, toTop is 0.25 / 0.5 = 0.5, so a duration of 2 leaves
    // 1.5 seconds for the second leg. The level text changes only when the bar is full.
    FillTo(1, toTop).OnComplete([this, toLevel, toProgress, toTop, duration, finish] {
      m_sliderExp->SetValue(0);
      ShowLevel(toLevel);
      FillTo(toProgress, duration - toTop).OnComplete(finish);
    });
  } else {
    ShowLevel(toLevel);
    m_sliderExp->SetValue(toProgress);
    finish();
  }
}

void ExpBar::ExpTokensFly(int exp, Vec2 startPosition, Action finishedCallback) {
  // Nothing to fly, but the callback still runs so that the caller's sequence goes on.
  if (exp <= 0) {
    if (finishedCallback) finishedCallback();
    return;
  }
  Object& trophy = m_buttonTrophy->object();
  TokensFlyEffect::Show({
      .textType = TokensFlyEffect::TextType::EXP,
      .tokensNum = exp,
      .tokenSprite = m_sprExp,
      .startPosition = startPosition,
      .endPosition = trophy.WorldPosition(),
      .endLayoutRectSize = m_sprExp.NativeSize(),
      .effectSound = EffectSound::AddExp,
      .tokenArrivedCallback =
          [bar = Ref<ExpBar>(this), exp, callback = std::move(finishedCallback)](float remain) {
            // The bar may be gone by the time tokens land, so it is checked first; without it the
            // callback does not run either.
            if (bar) bar->IncreaseExpAnimated(exp, remain, callback);
          },
  });
}
