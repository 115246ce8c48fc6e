#pragma once

#include "engine/prelude.h"

// Fades everything that its object draws in and out.
class FadeAction : public Component {
 public:
  int times = 0;        // Turns left; -1: for ever.
  bool fading = false;  // Fades whatever `times` says.
  bool fadeChild = true;
  float fadeTime = 1;  // Of one sweep.
  float minOpacity = 0;
  float maxOpacity = 1;
  bool restore = true;
  float startDelay = 0;

  void SetFadeSpeed() { m_fadeSpeed = (maxOpacity - minOpacity) / fadeTime; }

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  float Alpha() const;
  void SetAlpha(float alpha);

  std::vector<Ref<engine::Graphic>> m_graphics;
  float m_oldAlpha = 1;
  bool m_isStart = false;
  float m_fadeSpeed = 0;
};
