#include "cardgame/view/movable_button.h"

namespace CardGame {

void MovableButton::OnPointerClick(const engine::PointerEvent& event) {
  if (!m_isMoved) Button::OnPointerClick(event);
}

void MovableButton::OnBeginDrag(const engine::PointerEvent&) {
  m_isMoved = movable;
  if (m_isMoved) onBeginDrag();
}

// A drag counts only if the button was movable when it began, and only for as long as it stays so.
void MovableButton::OnDrag(const engine::PointerEvent& event) {
  if (!m_isMoved || !movable) return;
  object().SetAnchoredPosition(object().AnchoredPosition() + event.delta * *kPixelScale);
  onDrag();
}

void MovableButton::OnEndDrag(const engine::PointerEvent&) {
  if (std::exchange(m_isMoved, false) && movable) onEndDrag();
}

}  // namespace CardGame
