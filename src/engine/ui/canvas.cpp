/*
 * Sizes a canvas object to the screen in reference units, then scales it so that its height fills
 * the world's; a new layer or order asks for a redraw.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/changes.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"

namespace engine {

void Canvas::SetLayer(SortingLayer layer) {
  m_layer = layer;
  Changes::MarkLooks();
}

void Canvas::SetOrder(int order) {
  m_order = order;
  Changes::MarkLooks();
}

void CanvasScaler::SetReferenceResolution(Vec2 reference) {
  m_reference = reference;
  Apply();
}

void CanvasScaler::SetMatch(Match match) {
  m_match = match;
  Apply();
}

CanvasScaler::Match CanvasScaler::MatchThatFits() const {
  const Vec2 screen = Screen::Size();
  // A screen of 1440 by 1920 is wider in shape than 1080 by 1920, so Height: the canvas measures
  // 1440 by 1920. Width would give 1080 by 1440 and cut the reference's height.
  return screen.x / screen.y > m_reference.x / m_reference.y ? Match::Height : Match::Width;
}

void CanvasScaler::Apply() {
  const Vec2 screen = Screen::Size();
  const float unitsPerPixel =
      m_match == Match::Width ? m_reference.x / screen.x : m_reference.y / screen.y;
  const Vec2 size = screen * unitsPerPixel;
  object().SetSizeDelta(size);
  object().SetScale(Screen::WorldHeight() / size.y);
}

Object& AddScreenCanvas(std::string name, SortingLayer layer, int order) {
  Object& canvas = Scene::Root().AddChild(std::move(name));
  canvas.Add<Canvas>(layer, order);
  auto& scaler = canvas.Add<CanvasScaler>();
  scaler.SetMatch(scaler.MatchThatFits());
  return canvas;
}

}  // namespace engine
