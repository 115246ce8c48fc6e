#include "game/win/brain_progress.h"

#include <cmath>

#include "profile/difficulty.h"
#include "profile/player.h"
#include "ui/ui_mgr.h"

namespace {

constexpr float kStartPause = 0.15f;
constexpr float kFillSeconds = 0.5f;
constexpr int kTiersThatPromote = 2;

void SetSprite(Image& image, const std::vector<Sprite>& sprites, int index) {
  if (index >= 0 && index < std::ssize(sprites)) image.SetSprite(sprites[index]);
}

}  // namespace

void BrainProgress::Prepare() {
  Difficulty::ExplicitDifficulty* tier = DataMgr::S().difficulty().GetUnlockingExplicitDifficulty();
  if (!tier || tier->increasedProgress == 0) {
    object().SetActive(false);
    return;
  }
  m_sliderBrainProgress->SetValue(tier->progress() - tier->increasedProgress);
  SetSprite(*m_imageBrainLevel, m_spriteBrainLevel, tier->index);
  ShowPercent();
  tier->increasedProgress = 0;
  m_targetProgress = tier->progress();
  m_headIndex = tier->index;

  if (m_targetProgress >= 1 && m_headIndex >= kTiersThatPromote) {
    Player& player = DataMgr::S().player();
    player.SetCoins(player.coins() + kTopTierReward);
  }
}

float BrainProgress::Show(float delay) {
  engine::Slider& slider = *m_sliderBrainProgress;
  tween::Value(*this, slider.Value(), m_targetProgress, kFillSeconds,
               [this](float value) {
                 m_sliderBrainProgress->SetValue(value);
                 ShowPercent();
               })
      .SetEase(Ease::Linear)
      .SetDelay(delay + kStartPause)
      .OnComplete([this] { OnFilled(); });
  return m_targetProgress < 1 ? 0.65f : 1.45f;
}

void BrainProgress::ShowPercent() {
  const int percent = static_cast<int>(std::lround(m_sliderBrainProgress->Value() * 100));
  m_textBrainProgress->SetText(std::to_string(percent) + "%");
}

void BrainProgress::OnFilled() {
  if (m_targetProgress < 1) return ShowPercent();
  m_sliderBrainProgress->SetValue(0);
  if (m_headIndex < kTiersThatPromote) {
    PromoteIcon();
  } else {
    RetireTopTier();
  }
  ShowPercent();
}

void BrainProgress::PromoteIcon() {
  Object& icon = m_imageBrainLevel->object();
  Sequence(*this)
      .AppendInterval(0.1f)
      .Append(tween::Scale(icon, {1.8f, 1.8f}, 0.1f))
      .Append(tween::Scale(icon, {0.2f, 1.8f}, 0.2f))
      .AppendCallback(
          [this] { SetSprite(*m_imageBrainLevel, m_spriteBrainLevel, m_headIndex + 1); })
      .Append(tween::Scale(icon, {1.8f, 1.8f}, 0.2f))
      .Append(tween::Scale(icon, {1, 1}, 0.1f));
}

// The coins are in the balance already; this only shows them arrive.
void BrainProgress::RetireTopTier() {
  tween::Scale(object(), {0, 0}, 0.3f).OnComplete([this] {
    object().SetActive(false);
    UIMgr::S().AddCoins(kTopTierReward, object().WorldPosition(), {}, true);
  });
}
