/*
 * Darkens the screen and lets only one tagged button be tapped, by borrowing that button from its
 * own screen. Show opens the dialog and starts a search among the buttons registered with
 * TaskGuide; once one is found, Lift records where it stood and moves it under the dialog. A tap
 * or the dialog's destruction goes through PutBack, which undoes the loan. The click callback runs
 * last, after the close, because it may open this dialog again for a next button.
 */
#include "features/guide/guide_dialog.h"

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "engine/ui/toggle.h"
#include "features/guide/guide_button.h"
#include "features/guide/guide_finger.h"
#include "ui/kit/kit.h"
#include "ui/ui_mgr.h"

namespace {

constexpr auto kDialog = UIDialogName::GuideDialog;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.5f;
// Above the mask, which is the dialog's first child.
constexpr int kLiftedIndex = 1;

void EnableArrangers(Object& parent, bool enabled) {
  if (auto layout = parent.Get<engine::LayoutElement>()) layout->SetEnabled(enabled);
  if (auto group = parent.Get<engine::ToggleGroup>()) group->SetEnabled(enabled);
}

}  // namespace

void GuideDialog::Show(const std::string& guideButtonTag, std::function<void()> clickCallback,
                       TaskGuide::FindeMethod method) {
  const Ref<Object> root = UIMgr::S().OpenUIDialog(kDialog);
  if (!root) return;
  GuideDialog& dialog = *root->Get<GuideDialog>();
  dialog.m_guideTag = guideButtonTag;
  dialog.m_method = std::move(method);
  dialog.m_clickCallback = std::move(clickCallback);
  dialog.m_imageMask->SetColor(engine::kClear);
  dialog.m_finger->SetActive(false);
  // A search left over from an earlier call would otherwise go on beside the new one and lift a
  // button as well.
  dialog.StopRoutines();
  dialog.StartRoutine(dialog.SearchAndLift());
}

// Looks at once, then again every 0.1 seconds, so a button that registers late is still found.
// After about fifty misses the dialog closes without running the click callback, which leaves the
// guide's step unchanged.
Routine GuideDialog::SearchAndLift() {
  const TaskGuide* guide = TaskGuide::S();
  Ref<GuideButton> button = guide ? guide->FindGuideButton(m_guideTag, m_method) : nullptr;
  for (float waited = 0; !button; waited += kSearchInterval) {
    if (waited >= kSearchSeconds) {
      UIMgr::S().CloseUIDialog(kDialog);
      co_return;
    }
    co_await Seconds(kSearchInterval);
    guide = TaskGuide::S();
    button = guide ? guide->FindGuideButton(m_guideTag, m_method) : nullptr;
  }
  if (button->delay > 0) co_await Seconds(button->delay);
  if (button) Lift(*button);
}

void GuideDialog::Lift(GuideButton& button) {
  m_imageMask->SetColor(button.maskColor);
  m_guideButton = button;
  Object& target = button.object();
  // Scale, parent and sibling index are read before SetParent, which replaces the last two;
  // PutBack restores from these.
  m_vecOrgScale = target.Scale();
  m_targetParent = target.Parent();
  m_nTargetSiblingIndex = target.SiblingIndex();
  if (m_targetParent) {
    m_targetInParent = m_targetParent->WorldToLocal(target.WorldPosition());
    // Off while the button is away, so that the old parent does not rearrange what is left.
    EnableArrangers(*m_targetParent, false);
  }
  target.SetParent(object(), engine::Keep::World);
  target.SetSiblingIndex(kLiftedIndex);

  m_finger->SetActive(true);
  m_finger->SetWorldPosition(target.WorldPosition());
  m_finger->SetAnchoredPosition(m_finger->AnchoredPosition() + m_fingerHome + button.fingerOffset);
  if (auto animator = m_finger->Get<engine::Animator>()) animator->Play("finger_an");

  button.Listen([this] { OnGuidedTap(); });
  if (button.animated) {
    // Up with InSine; the yoyo plays that curve backwards on the way down, which is OutSine.
    m_actions = tween::Scale(target, m_vecOrgScale * kPulseScale, kPulseSeconds)
                    .SetEase(Ease::InSine)
                    .SetLoops(engine::kForever, engine::Loop::Yoyo);
  }
}

void GuideDialog::OnGuidedTap() {
  StopRoutines();
  PutBack();
  // Back under its own parent first: the dialog takes its children with it.
  UIMgr::S().CloseUIDialog(kDialog);
  if (auto callback = std::exchange(m_clickCallback, nullptr)) callback();
}

// Taking the reference out first makes a second call do nothing, as when OnDestroy follows a tap.
// The tween is killed before the scale is reset, or it would go on writing over it.
void GuideDialog::PutBack() {
  const Ref<GuideButton> button = std::exchange(m_guideButton, nullptr);
  if (!button) return;
  m_actions.Kill();
  button->Unlisten();
  Object& target = button->object();
  target.SetScale(m_vecOrgScale);
  if (m_targetParent) {
    target.SetParent(*m_targetParent, engine::Keep::World);
    // The index counts among the parent's children, so it is set after the move; the arrangers
    // wake last and find the button in place.
    target.SetSiblingIndex(m_nTargetSiblingIndex);
    EnableArrangers(*m_targetParent, true);
  }
  if (auto own = target.Get<Button>()) own->SetEnabled(true);
  if (auto image = target.Get<Image>()) image->SetEnabled(true);
}

void GuideDialog::OnDestroy() { PutBack(); }

// If the parent slides 30 units to the right, the stored local point maps 30 units further right
// too; button and finger both shift by 30, which keeps the finger's offset.
void GuideDialog::LateUpdate() {
  if (!m_guideButton || !m_targetParent) return;
  const Vec2 carried = m_targetParent->LocalToWorld(m_targetInParent);
  Object& target = m_guideButton->object();
  if (target.WorldPosition() == carried) return;
  const Vec2 shift = carried - target.WorldPosition();
  target.SetWorldPosition(carried);
  m_finger->SetWorldPosition(m_finger->WorldPosition() + shift);
}

// The root takes every tap that the lifted button does not.
Object& BuildGuideDialog(Object& parent) {
  Object& root = kit::Overlay(parent, {.scrim = engine::kClear, .showsBeneath = true});
  auto& dialog = root.Add<GuideDialog>();
  // Clear and without the finger until a button is lifted: nothing to point at before then.
  dialog.m_imageMask = kit::Fill(root, "imageMask").Add<Image>();
  dialog.m_imageMask->SetColor(engine::kClear);
  dialog.m_finger = BuildGuideFinger(root, "finger");
  dialog.m_finger->SetActive(false);
  return root;
}
