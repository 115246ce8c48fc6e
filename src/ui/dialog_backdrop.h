#pragma once

#include <limits>

#include "engine/prelude.h"

// A dialog that another one covers becomes background: it fades out and takes no touches, so that
// none of its titles, texts or close buttons reads as part of the dialog on top, and it shows and
// answers as before once it is uncovered. The UI manager decides which dialogs are covered.
class DialogBackdrop final : public Component {
 public:
  static void Cover(Object& root);
  // The dialog comes back at the end of the frame, so that one closed and the next of a chain
  // opened in its place never shows what lies beneath between them.
  static void Uncover(Object& root);
  static bool IsCovered(const Object& root);

  void LateUpdate() override;

 private:
  void Return();

  bool m_covered = false;
  bool m_returning = false;
  double m_returnedAt = -std::numeric_limits<double>::infinity();
  float m_opacity = 1;
  bool m_ignoredTouches = false;
  Tween m_fade;
};

// On the root of a dialog that plays over the dialogs beneath it, such as rewards flying out of
// one or a guide that points at one of its buttons: those stay in sight.
class ShowsDialogsBeneath final : public Component {};
