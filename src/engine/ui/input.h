#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace engine {

struct DrawItem;

// In screen pixels, y up.
struct PointerEvent {
  Vec2 position;
  Vec2 delta;  // Since the last event; the first drag event carries all movement since the press.
  Vec2 pressPosition;
};

// A touch goes to the topmost object that takes touches, and from there up to the nearest object
// with a running, started component that implements the interface.

class TapHandler {
 public:
  virtual ~TapHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // Released over the pressed object; comes before OnEndDrag. A drag that another object takes,
  // such as the list around a button, cancels it.
  virtual void OnPointerClick(const PointerEvent&) {}
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // At the press, before it is known whether a tap or a drag follows.
  virtual void OnDragPossible() {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  // Follows every OnBeginDrag, also when the touch is cut short, unless the handler is destroyed.
  virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  virtual void OnWheel(float notchesUp) = 0;
};

namespace Input {

// True for the one frame in which it happened.
bool TouchJustBegan();
bool BackJustPressed();
bool IsTouching();
Vec2 TouchPosition();

// Raised before the game can see a back press; a handler sets the flag to keep it to itself.
Event<bool&>& OnBackPressed();

// The object that a touch at this screen point lands on.
Ref<Object> HitTest(Vec2 screenPoint);
Ref<Object> HitTest(Vec2 screenPoint, const std::vector<DrawItem>& drawOrder);
// The object whose tap handlers hear of a touch that lands on `hit`.
Ref<Object> TapReceiver(Object& hit);
// How many screen pixels a press may wander and still be a tap.
float DragThreshold();

// What the window or the driver feeds in; it takes effect in the next frame.
void PostPress(Vec2 screenPoint);
void PostMove(Vec2 screenPoint);
void PostRelease(Vec2 screenPoint);
void PostWheel(Vec2 screenPoint, float notchesUp);
void PostBack();
void PostText(std::string text);
void PostBackspace();
void PostEnter();

// Ends the present touch at once, without a click.
void CancelTouch();

void Dispatch();

}  // namespace Input
}  // namespace engine
