#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

// A picture multiplied by the colour; without a sprite, a plain rectangle.
class Image : public Graphic {
 public:
  // Where a partly filled image starts; Clockwise sweeps from twelve o'clock.
  enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise };

  explicit Image(Sprite sprite = {}) : m_sprite(std::move(sprite)) {}

  const Sprite& GetSprite() const { return m_sprite; }
  void SetSprite(Sprite sprite);
  void SetNativeSize();
  // Fits the picture inside the rectangle instead of stretching it.
  void SetPreserveAspect(bool preserve);
  // Nine-slice: the borders, in the picture's pixels, are drawn `scale` times their size and the
  // middle stretches. They shrink, keeping their shape, when the rectangle is too small for them.
  void SetSlices(Insets borders, float scale = 1);
  // A sliced image is a surface, such as a panel or a frame, rather than a picture.
  bool IsSliced() const { return m_borders != Insets{}; }

  void SetFill(Fill fill);
  float FillAmount() const { return m_fillAmount; }
  void SetFillAmount(float amount);

  void Paint(Painter& painter, const Rect& rect) override;
  // For tests: the place in the picture, as shares of its size from the top left, that a point
  // of `rect` (the object's own space, y up) is drawn from; none where nothing is drawn.
  std::optional<Vec2> PictureShareAt(const Rect& rect, Vec2 point) const;

 private:
  template <class T>
  void Change(T& field, T value);
  Rect DrawnArea(const Rect& rect) const;
  bool IsFilledAt(Vec2 share) const;

  Sprite m_sprite;
  bool m_preserveAspect = false;
  Insets m_borders;
  float m_borderScale = 1;
  Fill m_fill = Fill::FromLeft;
  float m_fillAmount = 1;
};

}  // namespace engine
