/*
 * Replaces each vertex's colour with a blend chosen by its height within the mesh.
 */
#include "ui/behaviours/shade_color.h"

void ShadeColor::ModifyVertices(std::vector<engine::Vertex>& triangles) {
  if (triangles.empty()) return;
  const auto [lowest, highest] = std::ranges::minmax(
      triangles, {}, [](const engine::Vertex& vertex) { return vertex.position.y; });
  const float height = highest.position.y - lowest.position.y;
  for (engine::Vertex& vertex : triangles) {
    const float share = height > 0 ? (vertex.position.y - lowest.position.y) / height : 0;
    // With m_colorScale 0.25 a vertex halfway up blends at 0.75, and those from 0.75 up are wholly
    // the top colour.
    vertex.color = engine::Lerp(m_bottomColor, m_topColor, engine::Clamp01(share + m_colorScale));
  }
}
