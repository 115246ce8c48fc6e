#pragma once

#include "engine/prelude.h"

// The share button of a player who has won a few deals and not shared today.
class ButtonFBMessenger : public Component {
 public:
  static Ref<ButtonFBMessenger> S() { return *s_instance; }

  void RefreshIcon();
  void OnClick();

  Ref<Button> m_button;

 private:
  void Awake() override { *s_instance = this; }
  void Start() override;

  static inline PerRun<Ref<ButtonFBMessenger>> s_instance;
};

// The root is named "ButtonFBMessenger", is 180 square and turns itself off when not on offer.
Object& BuildButtonFBMessenger(Object& parent);
