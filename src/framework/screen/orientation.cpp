/*
 * CheckOrientation compares the screen's sides and raises an event, to which an Orientatable
 * subscribes in Start. The canvas variant answers by swapping its reference sides, the UI variant
 * by re-parenting elements.
 */
#include "framework/screen/orientation.h"

#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"

void OrientationMgr::CheckOrientation(bool forceUpdate) {
  const engine::Vec2 screen = engine::Screen::Size();
  const bool portrait = screen.x < screen.y;
  // The exchange comes first so that the new value is stored even when forced, and listeners that
  // ask isPortrait() already see it.
  if (std::exchange(m_isPortrait, portrait) != portrait || forceUpdate) {
    onOrientationChanged(portrait);
  }
}

void Orientatable::Start() {
  OrientationMgr::S()->onOrientationChanged.Add(this, &Orientatable::ApplyOrientation);
  ApplyOrientation(OrientationMgr::S()->isPortrait());
}

void OrientatableCanvas::Start() {
  // Saved before the base Start, which already calls ApplyOrientation and needs it.
  m_defaultCanvasReferenceResolution = object().Get<engine::CanvasScaler>()->ReferenceResolution();
  Orientatable::Start();
}

void OrientatableCanvas::ApplyOrientation(bool isPortrait) {
  const auto scaler = object().Get<engine::CanvasScaler>();
  const engine::Vec2 upright = m_defaultCanvasReferenceResolution;
  scaler->SetReferenceResolution(isPortrait ? upright : engine::Vec2{upright.y, upright.x});
  scaler->SetMatch(scaler->MatchThatFits());
}

void OrientatableUI::ApplyOrientation(bool isPortrait) {
  for (const auto& cell : isPortrait ? m_portraitLayoutGroups : m_landscapeLayoutGroups) {
    cell.container->SetActive(true);
    for (const auto& element : cell.elements) {
      element->SetParent(*cell.container);
      // Makes the order of siblings follow the order of the list.
      element->SetAsLastSibling();
    }
  }
  for (const auto& cell : isPortrait ? m_landscapeLayoutGroups : m_portraitLayoutGroups) {
    cell.container->SetActive(false);
  }
}
