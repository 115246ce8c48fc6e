#pragma once

#include "engine/ui/input.h"

namespace engine {

// Shows a larger child through its own rectangle, with inertia and elastic ends. The content is
// anchored and pivoted at the top (or top left), so its anchored y is the distance scrolled.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  // With the normalised position, in the frame after the content moved for any reason.
  Event<Vec2> onValueChanged;
  Ref<Object> m_content;
  bool m_horizontal = false;
  bool m_vertical = true;

  // From 0 to 1 on each axis; y is 1 at the top.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void StopMovement();

  void OnDragPossible() override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notchesUp) override;

 private:
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override { StopMovement(); }

  // Offsets count from the top left of the content, rightwards and downwards.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  Vec2 MaxOffset() const;
  void Coast(float seconds);
  void ReportMovement();

  bool m_dragging = false;
  Vec2 m_dragOffset;  // Where the finger would have the content if it had no ends.
  Vec2 m_velocity;
  Vec2 m_wheelDistance;  // What the wheel has asked for and the content has yet to travel.
  Vec2 m_reportedOffset;
  Vec2 m_reportedMaxOffset;
};

}  // namespace engine
