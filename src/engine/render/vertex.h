/*
 * Describes one polygon corner; SoftwareDevice spreads uv and color evenly between corners.
 */
#pragma once

#include "engine/core/math.h"

namespace engine {

struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

}  // namespace engine
