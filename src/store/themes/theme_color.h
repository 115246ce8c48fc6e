#pragma once

#include "engine/prelude.h"
#include "framework/defines/theme_infos.h"
#include "framework/events/event_args.h"

// Colours its element's picture and text from the colours of the selected background.
class ThemeColor : public Component {
 public:
  UITheme::ThemeType m_type = UITheme::ThemeType::Main;

 private:
  void Awake() override;
  void Start() override { Apply(); }
  void Apply();
};
