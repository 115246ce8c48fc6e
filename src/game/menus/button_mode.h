#pragma once

#include <array>

#include "engine/prelude.h"
#include "ui/kit/boxes.h"

// The button over the table that shows how far the deal has come, and leads to the star chest
// (or, during a daily challenge, to the challenge).
class ButtonMode : public Component {
 public:
  // By what is in play: 0 nothing special, 1 a past day's challenge, 2 today's challenge.
  static constexpr int kKinds = 3;
  static constexpr char kAnimationId[] = "ButtonMode";

  static Ref<ButtonMode> S() { return *m_instance; }

  void UpdateProgress(float fill);
  // Sends the icon on a curve to `endPos` (world), then hides it and calls back.
  void FinishAnimation(float endScale, Vec2 endPos, Action callBack);
  void ForceKillAnimation();
  // The points of that curve: a quadratic bend away from the straight line, towards the top.
  static std::vector<Vec2> CurveTo(Vec2 from, Vec2 to, int points);

  bool bDisable = false;  // Taps do nothing, as while the deal completes itself.
  Ref<Image> m_imageIcon;
  Ref<Image> m_imageProgressBar;
  std::array<Sprite, kKinds> m_sprIcon;
  std::array<Sprite, kKinds> m_sprBar;
  Ref<Button> m_button;

 private:
  void Awake() override { *m_instance = this; }
  void Start() override;
  void OnClick();

  Sequence m_finish;
  static inline PerRun<Ref<ButtonMode>> m_instance;
};

// Square: the ring fills the place, and its star most of the ring.
ButtonMode& BuildButtonMode(Object& parent, const kit::Place& place);
