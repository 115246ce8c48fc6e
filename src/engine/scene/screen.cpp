/*
 * Holds the screen size, its covered edges and the world height, and derives the safe area and the
 * conversions between pixels and world units from them. Setting any of them marks the layout as
 * changed.
 */
#include "engine/scene/screen.h"

#include "engine/core/per_run.h"
#include "engine/scene/changes.h"

namespace engine::Screen {
namespace {

struct State {
  Vec2 size{1080, 1920};
  Insets unsafeEdges;
  float worldHeight = 10;
};
PerRun<State> s_screen;

}  // namespace

void Configure(Vec2 size, Insets unsafeEdges) {
  s_screen->size = size;
  s_screen->unsafeEdges = unsafeEdges;
  Changes::MarkLayout();
}

Vec2 Size() { return s_screen->size; }

Rect SafeArea() {
  const Insets& edges = s_screen->unsafeEdges;
  const Vec2 min{edges.left, edges.bottom};
  return {min, Size() - min - Vec2{edges.right, edges.top}};
}

float WorldHeight() { return s_screen->worldHeight; }

void SetWorldHeight(float units) {
  s_screen->worldHeight = units;
  Changes::MarkLayout();
}

// At the default 1080 by 1920 and a height of 10, a unit is 192 pixels, so world point (1, 2)
// lands on pixel (732, 1344).
Transform FromWorld() {
  const float pixelsPerUnit = Size().y / WorldHeight();
  return {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, Size() * 0.5f};
}

Vec2 WorldToScreen(Vec2 point) { return FromWorld().Point(point); }
Vec2 ScreenToWorld(Vec2 point) { return FromWorld().Inverse().Point(point); }

}  // namespace engine::Screen
