/*
 * Checks the normalised scroll position at every update and writes it back, clamped to 0 to 1,
 * only when it lies outside; the view comes from the same object unless one was set.
 */
#include "ui/lists/scroll_pane_protect.h"

namespace Korva {

void ScrollPaneProtect::Awake() {
  if (!m_Rect) m_Rect = object().Get<engine::ScrollView>();
}

void ScrollPaneProtect::Update() {
  if (!m_Rect) return;
  const Vec2 position = m_Rect->NormalizedPosition();
  const Vec2 inside{engine::Clamp01(position.x), engine::Clamp01(position.y)};
  if (inside != position) m_Rect->SetNormalizedPosition(inside);
}

}  // namespace Korva
