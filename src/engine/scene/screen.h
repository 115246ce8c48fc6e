#pragma once

#include "engine/core/math.h"

// The phone screen that the game sees. Screen points are pixels from its bottom left corner; world
// points are measured from its centre, in units of which WorldHeight() fill it.
namespace engine::Screen {

void Configure(Vec2 size, Insets unsafeEdges = {});

Vec2 Size();
// The part that no cut-out or system bar covers.
Rect SafeArea();

float WorldHeight();
void SetWorldHeight(float units);

Transform FromWorld();
Vec2 WorldToScreen(Vec2 point);
Vec2 ScreenToWorld(Vec2 point);

}  // namespace engine::Screen
