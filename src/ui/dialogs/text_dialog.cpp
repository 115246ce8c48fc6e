/*
 * Runs a speech bubble through unfolding, typing, waiting for a tap and folding. ShowText stores
 * the text and callbacks and calls Reload, and from then on the ends of the animation clips drive
 * the dialog: OnAppeared starts the typing, OnCollapsed swaps the text and OnDisappeared closes
 * the dialog. The typewriter reports back through OnTextTyped, and taps arrive in OnClickBubble.
 */
#include "ui/dialogs/text_dialog.h"

#include "framework/sound/sfx_mgr.h"
#include "ui/ui_mgr.h"

namespace {

constexpr const char* kNextArrowAnimationId = "NextArrowAnimationId";
constexpr float kBubbleInset = 140;
constexpr float kArrowFadeSeconds = 0.5f;
constexpr float kArrowHoldSeconds = 0.6f;
constexpr float kTapPauseSeconds = 0.1f;

}  // namespace

void TextDialog::ShowText(const std::string& text, Action next, Action textDone, Action close,
                          Position aPosition, bool aMaskAll, bool aShowArrow) {
  ShowDialog<TextDialog>(UIDialogName::TextDialog, [&](TextDialog& dialog) {
    dialog.m_content = text;
    dialog.m_nextCallback = std::move(next);
    dialog.m_textDoneCallback = std::move(textDone);
    dialog.m_closeCallback = std::move(close);
    dialog.m_position = aPosition;
    dialog.m_showArrow = aShowArrow;
    dialog.Reload(aMaskAll);
  });
}

// Only starts the closing clip; the dialog itself is closed in OnDisappeared, when that clip ends.
// Until then the button is off and the typing is cancelled without its done callback.
void TextDialog::Close() {
  const Ref<Object> root = UIMgr::S().GetOpenedUIDialogByName(UIDialogName::TextDialog);
  if (!root) return;
  const TextDialog& dialog = *root->Get<TextDialog>();
  dialog.m_mainPanelButton->SetInteractable(false);
  dialog.Writer().CancelPlay();
  dialog.m_animator->Play(kCloseState);
}

void TextDialog::Awake() {
  m_mainPanelButton->onClick.Add(this, &TextDialog::OnClickBubble);
  m_mainPanelButton->SetInteractable(false);
  Writer().textDoneCallback = [this] { OnTextTyped(); };
  m_textDialogFrame->frameEventAppearFinished = [this] { OnAppeared(); };
  m_textDialogFrame->frameEventCollapseFinished = [this] { OnCollapsed(); };
  m_textDialogFrame->frameEventDisappearFinished = [this] { OnDisappeared(); };
}

void TextDialog::Start() {
  // The inset is measured from the container's edge to the bubble's position. A container 1000
  // high puts the bubble at 360 for Top and at -360 for Bottom.
  const float top = m_rtContainer->Size().y / 2 - kBubbleInset;
  Object& bubble = m_textDialogFrame->object();
  bubble.SetLocalPosition({bubble.LocalPosition().x, m_position == Position::Top ? top : -top});
}

UITextTypeWriter& TextDialog::Writer() const { return *m_text->object().Get<UITextTypeWriter>(); }

void TextDialog::Reload(bool maskAll) {
  object().Get<Image>()->SetEnabled(maskAll);
  object().SetTakesTouches(maskAll);
  m_mainPanelButton->SetInteractable(false);
  // The first bubble is still folded, so its text can be set at once. Later texts wait in
  // m_content until OnCollapsed, or the words would change while the bubble is open.
  if (std::exchange(m_isFirst, false)) {
    Writer().Reset(m_content);
  } else {
    Writer().CancelPlay();
    m_animator->Play(kSwitchState);
  }
  // The endless arrow loop has to be killed before the alpha is cleared, or it would go on writing
  // its own alpha.
  tween::Kill(kNextArrowAnimationId);
  m_imageJt->SetAlpha(0);
}

void TextDialog::OnAppeared() {
  m_mainPanelButton->SetInteractable(true);
  Writer().StartPlayText();
}

void TextDialog::OnCollapsed() {
  SFXMgr::S().Basic(BasicSound::OpenDialog);
  Writer().Reset(m_content);
}

void TextDialog::OnDisappeared() {
  UIMgr::S().CloseUIDialog(UIDialogName::TextDialog);
  RunOnce(m_closeCallback);
}

void TextDialog::OnTextTyped() {
  if (m_showArrow) {
    Sequence(*this)
        .Append(tween::Fade(*m_imageJt, 1, kArrowFadeSeconds))
        .AppendInterval(kArrowHoldSeconds)
        .Append(tween::Fade(*m_imageJt, 0, kArrowFadeSeconds))
        .SetLoops(engine::kForever)
        .SetId(kNextArrowAnimationId);
  }
  RunOnce(m_textDoneCallback);
}

void TextDialog::OnClickBubble() {
  m_mainPanelButton->SetInteractable(false);
  // Once the text is complete, a tap asks for the next one, and the button stays off until a
  // bubble has unfolded again.
  if (!Writer().isShowing()) return RunOnce(m_nextCallback);
  Writer().ShowDirectly();
  // The first tap only completes the text. The short pause keeps a quick second tap from running
  // m_nextCallback before the text can be seen.
  After(kTapPauseSeconds, [this] { m_mainPanelButton->SetInteractable(true); });
}
