#pragma once

#include "engine/scene/object.h"

namespace engine {

// Bottom first.
enum class SortingLayer { Default, UILayer, PopupLayer, TopLayer, SystemLayer, DeviceLayer };

// Only what lies under a canvas is drawn and touched. Each canvas sorts its subtree apart from its
// parent's, and escapes its clipping: by layer, then order, then place in the hierarchy.
class Canvas final : public Component {
 public:
  explicit Canvas(SortingLayer layer = SortingLayer::Default, int order = 0)
      : m_layer(layer), m_order(order) {}

  SortingLayer Layer() const { return m_layer; }
  void SetLayer(SortingLayer layer);
  int Order() const { return m_order; }
  void SetOrder(int order);

 private:
  SortingLayer m_layer;
  int m_order;
};

// Makes a top-level object cover the screen, measured in canvas units.
class CanvasScaler : public Component {
 public:
  enum class Match { Width, Height };

  Vec2 ReferenceResolution() const { return m_reference; }
  void SetReferenceResolution(Vec2 reference);
  // Which side measures exactly as in the reference resolution.
  void SetMatch(Match match);
  // The match that keeps the whole reference rectangle on the screen.
  Match MatchThatFits() const;

  // Follows the screen each frame; call it to have the size sooner.
  void Apply();

 private:
  void Update() override { Apply(); }

  Vec2 m_reference{1080, 1920};
  Match m_match = Match::Width;
};

// A top-level canvas with a scaler, fitted to the screen at once.
Object& AddScreenCanvas(std::string name, SortingLayer layer, int order = 0);

}  // namespace engine
