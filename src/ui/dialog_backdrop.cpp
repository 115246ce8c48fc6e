#include "ui/dialog_backdrop.h"

namespace {

// As long as the scrim of the dialog on top takes to fade in, so that the screen stays dim.
constexpr float kFadeSeconds = 0.18f;
// A dialog covered again this soon after it came back goes at once: a fade would flash it.
constexpr double kJustReturnedSeconds = 0.25;

}  // namespace

void DialogBackdrop::Cover(Object& root) {
  Ref<DialogBackdrop> backdrop = root.Get<DialogBackdrop>();
  if (!backdrop) backdrop = root.Add<DialogBackdrop>();
  if (std::exchange(backdrop->m_returning, false)) {
    backdrop->m_covered = true;
    return;
  }
  if (std::exchange(backdrop->m_covered, true)) return;
  backdrop->m_opacity = root.Opacity();
  backdrop->m_ignoredTouches = root.IgnoresTouches();
  root.SetIgnoresTouches(true);
  if (Time::RealNow() - backdrop->m_returnedAt < kJustReturnedSeconds) {
    root.SetOpacity(0);
    return;
  }
  // Real time, as the dialogs' own motions: some screens stop the game's.
  backdrop->m_fade = tween::Fade(root, 0, kFadeSeconds).SetRealTime().SetOwner(*backdrop);
}

void DialogBackdrop::Uncover(Object& root) {
  const Ref<DialogBackdrop> backdrop = root.Get<DialogBackdrop>();
  if (!backdrop || !std::exchange(backdrop->m_covered, false)) return;
  backdrop->m_returning = true;
}

bool DialogBackdrop::IsCovered(const Object& root) {
  const Ref<DialogBackdrop> backdrop = root.Get<DialogBackdrop>();
  return backdrop && (backdrop->m_covered || backdrop->m_returning);
}

void DialogBackdrop::LateUpdate() {
  if (std::exchange(m_returning, false)) Return();
}

// Whole at once: the dialog on top has gone at once too, and a fade would uncover the table.
void DialogBackdrop::Return() {
  m_fade.Kill();
  object().SetOpacity(m_opacity);
  object().SetIgnoresTouches(m_ignoredTouches);
  m_returnedAt = Time::RealNow();
}
