#pragma once

#include "engine/scene/object.h"

namespace engine {

// Arranges things at the end of any frame in which sizes, texts or the hierarchy changed, inner
// groups before outer ones.
class LayoutElement : public Component {
 public:
  virtual void Arrange() = 0;
};

// Puts the active children in a row or a column at their own sizes.
class LinearLayout : public LayoutElement {
 public:
  enum class Direction { Horizontal, Vertical };
  struct Options {
    Direction direction = Direction::Vertical;
    float spacing = 0;
    Insets padding;
    Vec2 alignment = anchor::Center;  // Where the line sits in the room that is left.
    bool fitToContent = false;        // The object's length follows the line's.
  };

  explicit LinearLayout(Options options) : m_options(options) {}
  void Arrange() override;

 private:
  Options m_options;
};

// Puts the active children in equal cells, row by row from the top, centred as a block.
class GridLayout : public LayoutElement {
 public:
  struct Options {
    int columns = 1;
    Vec2 cellSize;
    Vec2 spacing;
    Insets padding;
    bool fitToContent = false;  // The object's height follows the rows'.
  };

  explicit GridLayout(Options options) : m_options(options) {}
  void Arrange() override;

 private:
  Options m_options;
};

// Sizes its object to the Text on it: the height at the present width, or the width up to a limit.
class TextFitter : public LayoutElement {
 public:
  enum class Axis { Width, Height };

  explicit TextFitter(Axis axis, float limit = 0) : m_axis(axis), m_limit(limit) {}
  void Arrange() override;

 private:
  Axis m_axis;
  float m_limit;
};

// For code that needs the result before the end of the frame.
void ArrangeNow(Object& root);
void ArrangeChangedLayouts();

}  // namespace engine
