#pragma once

#include "engine/prelude.h"

// A flip-book on the image of its object, which rests on the first picture.
class FrameAnimation : public Component {
 public:
  std::vector<Sprite> sprites;
  float interval = 0.1f;
  int times = 0;  // Cycles left; -1: for ever.

 private:
  void Awake() override { m_image = object().Get<Image>(); }
  void Start() override { Show(0); }
  void Update() override;
  void Show(size_t frame);

  Ref<Image> m_image;
  float m_timer = 0;
  size_t m_frame = 0;
};
