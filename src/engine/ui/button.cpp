/*
 * Turns touches into button events; each flag is exchanged before its event fires, so setting the
 * same value again is silent and a handler finds the new state in place.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::Awake() { object().SetTakesTouches(true); }
void Button::OnDisable() { SetPressed(false); }

void Button::SetInteractable(bool interactable) {
  if (std::exchange(m_interactable, interactable) == interactable) return;
  SetPressed(false);
  onInteractableChanged(interactable);
}

void Button::SetPressed(bool pressed) {
  if (std::exchange(m_pressed, pressed) != pressed) onPressedChanged(pressed);
}

void Button::OnPointerDown(const PointerEvent&) { SetPressed(m_interactable); }
void Button::OnPointerUp(const PointerEvent&) { SetPressed(false); }

void Button::OnPointerClick(const PointerEvent&) {
  if (m_interactable) onClick();
}

}  // namespace engine
