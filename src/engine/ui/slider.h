#pragma once

#include "engine/ui/input.h"

namespace engine {

// A value from 0 to 1, shown by how far the fill and the handle reach across their parents.
class Slider : public Component, public TapHandler, public DragHandler {
 public:
  Event<float> onValueChanged;
  Ref<Object> m_fill;
  Ref<Object> m_handle;

  float Value() const { return m_value; }
  void SetValue(float value);
  // Off by default: it then only shows progress and lets touches through.
  void SetInteractable(bool interactable);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void Awake() override;
  void Start() override { ShowValue(); }
  void ShowValue();
  void Follow(const PointerEvent& event);

  float m_value = 0;
  bool m_interactable = false;
};

}  // namespace engine
