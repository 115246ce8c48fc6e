/*
 * Asks for a new frame when a running graphic's colour really changes.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/changes.h"

namespace engine {

void Graphic::SetColor(Color color) {
  if (std::exchange(m_color, color) != color) MarkLooks();
}

void Graphic::MarkLooks() const {
  if (IsRunning()) Changes::MarkLooks();
}

}  // namespace engine
