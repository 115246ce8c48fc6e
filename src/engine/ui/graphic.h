#pragma once

#include <vector>

#include "engine/render/vertex.h"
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

 protected:
  // Asks for a new frame, if this graphic is showing.
  void MarkLooks() const;

 private:
  friend class Painter;

  Color m_color = kWhite;
  Vec2 m_paintedScale;  // Tells the painter whether the scale is holding still.
};

// Rewrites the triangles of the Image on the same object before they are drawn.
class MeshEffect : public Component {
 public:
  virtual void ModifyVertices(std::vector<Vertex>& triangles) = 0;
};

}  // namespace engine
