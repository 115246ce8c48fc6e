#pragma once

#include "engine/ui/input.h"

namespace engine {

// Makes its object's rectangle tappable. It draws nothing; its look follows the events.
class Button : public Component, public TapHandler {
 public:
  Event<> onClick;
  Event<bool> onPressedChanged;
  Event<bool> onInteractableChanged;

  // A button that is not interactable still swallows the touch.
  bool IsInteractable() const { return m_interactable; }
  void SetInteractable(bool interactable);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void SetPressed(bool pressed);

  bool m_interactable = true;
  bool m_pressed = false;
};

}  // namespace engine
