/*
 * Collects the texts and images in Awake, then, once the start delay is over, steps one shared
 * alpha each frame between the two opacities until no turns are left.
 */
#include "ui/behaviours/fade_action.h"

#include "ui/behaviours/pulse.h"

void FadeAction::Awake() {
  // Texts come first, because the first graphic's alpha stands for all.
  for (const Ref<Text>& text : object().GetAllInChildren<Text>()) m_graphics.push_back(text);
  for (const Ref<Image>& image : object().GetAllInChildren<Image>()) m_graphics.push_back(image);
  if (fadeChild) return;
  std::erase_if(m_graphics,
                [this](const auto& graphic) { return &graphic->object() != &object(); });
}

void FadeAction::Start() {
  SetFadeSpeed();
  m_oldAlpha = Alpha();
  After(startDelay, [this] { m_isStart = true; });
}

void FadeAction::Update() {
  if (!m_isStart) return;
  if (fading || HasTimesLeft(times)) {
    // With alpha 1, maxOpacity 1 and two turns, the first step already meets the upper bound, as
    // the speed starts upwards; that leaves one turn for the sweep down.
    SetAlpha(StepPulse(Alpha(), minOpacity, maxOpacity, Time::Delta(), m_fadeSpeed, times));
  } else if (restore) {
    SetAlpha(m_oldAlpha);
  }
}

float FadeAction::Alpha() const {
  for (const auto& graphic : m_graphics) {
    if (graphic) return graphic->Alpha();
  }
  return 1;
}

void FadeAction::SetAlpha(float alpha) {
  for (const auto& graphic : m_graphics) {
    if (graphic) graphic->SetAlpha(alpha);
  }
}
