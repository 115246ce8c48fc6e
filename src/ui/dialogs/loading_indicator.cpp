/*
 * Opens a waiting screen, animates it and closes it again on Dismiss. Show passes the text to
 * Reload, which calls Appear the first time. Appear brings in the mask, lines and text, and the
 * end of the text's fade starts LoopSuits, whose tweens repeat forever.
 */
#include "ui/dialogs/loading_indicator.h"

#include "ui/ui_mgr.h"

namespace {

constexpr float kMaskAlpha = 0.8f;
constexpr float kFadeSeconds = 0.1f;
constexpr float kBeatSeconds = 0.3f;
constexpr float kSuitsShownSeconds = 2.0f;

}  // namespace

void LoadingIndicator::Show(const std::string& text) {
  if (const Ref<Object> root = UIMgr::S().OpenUIDialog(UIDialogName::LoadingIndicator)) {
    root->Get<LoadingIndicator>()->Reload(text);
  }
}

void LoadingIndicator::Dismiss() { UIMgr::S().CloseUIDialog(UIDialogName::LoadingIndicator); }

void LoadingIndicator::Reload(const std::string& text) {
  m_textLoading->SetText(text);
  // Appear moves m_status off None, so a further Show changes the text without stacking a second
  // set of endless loops.
  if (m_status == Status::None) Appear();
}

void LoadingIndicator::Appear() {
  m_status = Status::Appearing;
  m_maskImage->SetColor(engine::kClear);
  m_textLoading->SetColor(engine::kWhite.WithAlpha(0));

  tween::Tint(*m_maskImage, engine::kBlack.WithAlpha(kMaskAlpha), kFadeSeconds);
  for (const Ref<Image>& line : m_lines) {
    tween::FillAmount(*line, 1, kBeatSeconds).SetDelay(kBeatSeconds);
  }
  tween::Tint(*m_textLoading, engine::kWhite, kFadeSeconds)
      .SetDelay(kFadeSeconds)
      .OnComplete([this] { LoopSuits(); });
}

void LoadingIndicator::LoopSuits() {
  m_status = Status::Showing;
  for (size_t i = 0; i < m_goSuit.size(); ++i) {
    Object& suit = *m_goSuit[i];
    // The lead is taken back from the time shown, so a round lasts 2.9 s for every suit. Suit 3
    // waits 0.9 s, is open at 1.2 s and, like the others, starts to close at 2.3 s.
    const float lead = static_cast<float>(i) * kBeatSeconds;
    Sequence(suit)
        .AppendInterval(lead)
        .Append(tween::ScaleX(suit, 1, kBeatSeconds).SetEase(Ease::OutBack))
        .AppendInterval(kSuitsShownSeconds - lead)
        .Append(tween::ScaleX(suit, 0, kBeatSeconds).SetEase(Ease::InBack))
        .AppendInterval(kBeatSeconds)
        .SetLoops(engine::kForever)
        .SetId("LoadingIndicator_" + std::to_string(i));
  }
}
