#pragma once

#include "engine/prelude.h"

// A vertical colour gradient over the image on its object.
class ShadeColor : public engine::MeshEffect {
 public:
  Color m_topColor = engine::kWhite;
  Color m_bottomColor = engine::kWhite;
  float m_colorScale = 0;  // Shifts the blend towards the top colour.

  void ModifyVertices(std::vector<engine::Vertex>& triangles) override;
};
