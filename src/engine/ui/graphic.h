#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine {

class Painter;

// A component that draws in its object's rectangle, beneath the object's children.
class Graphic : public Component {
 public:
  Color GetColor() const { return m_color; }
  void SetColor(Color color);
  float Alpha() const { return m_color.a; }
  void SetAlpha(float alpha) { SetColor(m_color.WithAlpha(alpha)); }

  // `rect` is the object's rectangle in its own space.
  virtual void Paint(Painter& painter, const Rect& rect) = 0;

 private:
  Color m_color = kWhite;
};

struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

// Rewrites the triangles of the Image on the same object before they are drawn.
class MeshEffect : public Component {
 public:
  virtual void ModifyVertices(std::vector<Vertex>& triangles) = 0;
};

}  // namespace engine
