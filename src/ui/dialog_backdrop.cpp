#include "ui/dialog_backdrop.h"

namespace {

// As long as the scrim of the dialog on top takes to fade in, so that the screen stays dim.
constexpr float kFadeSeconds = 0.18f;

}  // namespace

void DialogBackdrop::Cover(Object& root) {
  Ref<DialogBackdrop> backdrop = root.Get<DialogBackdrop>();
  if (!backdrop) backdrop = root.Add<DialogBackdrop>();
  if (std::exchange(backdrop->m_covered, true)) return;
  backdrop->m_opacity = root.Opacity();
  backdrop->m_ignoredTouches = root.IgnoresTouches();
  root.SetIgnoresTouches(true);
  // Real time, as the dialogs' own motions: some screens stop the game's.
  backdrop->m_fade = tween::Fade(root, 0, kFadeSeconds).SetRealTime().SetOwner(*backdrop);
}

// At once: the dialog on top has gone at once too, and a fade would uncover the table between.
void DialogBackdrop::Uncover(Object& root) {
  const Ref<DialogBackdrop> backdrop = root.Get<DialogBackdrop>();
  if (!backdrop || !std::exchange(backdrop->m_covered, false)) return;
  backdrop->m_fade.Kill();
  root.SetOpacity(backdrop->m_opacity);
  root.SetIgnoresTouches(backdrop->m_ignoredTouches);
}

bool DialogBackdrop::IsCovered(const Object& root) {
  const Ref<DialogBackdrop> backdrop = root.Get<DialogBackdrop>();
  return backdrop && backdrop->m_covered;
}
