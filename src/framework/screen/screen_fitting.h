#pragma once

#include "engine/scene/object.h"

namespace engine {
class Canvas;
}

// Keeps an element clear of the screen's cut-out and bottom inset.
class FixIphoneX : public engine::Component {
 public:
  // Bottom and Top move the element, Full shrinks it, TopFill grows it into the cut-out.
  enum class FixType { Bottom, Top, Full, TopFill };

  explicit FixIphoneX(FixType fixType = FixType::Bottom) : m_fixType(fixType) {}

  FixType m_fixType;

 private:
  void Start() override;
};

// Enlarges a background by its ratio to the "Canvas", keeping its proportions.
class ScaleBg : public engine::Component {
 private:
  void Start() override;
};

// Lets its object's CanvasScaler keep the whole reference rectangle on the screen.
class ScaleCanvas : public engine::Component {
 public:
  // The last one that woke.
  static engine::Ref<engine::Canvas> currentCanvas();

 private:
  void Awake() override;
};

// Makes a portrait screen as many world units wide as it was high, and follows an object.
class CameraFollow : public engine::Component {
 public:
  engine::Ref<engine::Object> player;
  bool follow = true;

 private:
  void Awake() override;
  void LateUpdate() override;
};
