/*
 * Turns touches into a value from 0 to 1 and shows it through the anchors of the fill and the
 * handle. Presses and drags both go to Follow, which hands SetValue the touched share of the
 * track; an unchanged value ends there without an event.
 */
#include "engine/ui/slider.h"

#include "engine/scene/screen.h"

namespace engine {

void Slider::Awake() { ShowValue(); }

void Slider::SetValue(float value) {
  // A share of nothing (0 / 0) shows as empty.
  value = std::isnan(value) ? 0 : Clamp01(value);
  if (std::exchange(m_value, value) == value) return;
  ShowValue();
  onValueChanged(value);
}

void Slider::SetInteractable(bool interactable) {
  m_interactable = interactable;
  object().SetTakesTouches(interactable);
}

void Slider::ShowValue() {
  if (m_fill) m_fill->SetAnchors(anchor::BottomLeft, {m_value, 1});
  if (m_handle) {
    m_handle->SetAnchors({m_value, m_handle->AnchorMin().y}, {m_value, m_handle->AnchorMax().y});
  }
}

void Slider::OnPointerDown(const PointerEvent& event) { Follow(event); }
void Slider::OnDrag(const PointerEvent& event) { Follow(event); }

void Slider::Follow(const PointerEvent& event) {
  if (!m_interactable) return;
  const Object& track = m_handle ? *m_handle->Parent() : m_fill ? *m_fill->Parent() : object();
  const Rect rect = track.LocalRect();
  const Vec2 point = track.WorldToLocal(Screen::ScreenToWorld(event.position));
  // On a track from -100 to 100, a touch at 50 gives 150 / 200 = 0.75; SetValue clamps points
  // beyond the ends.
  if (rect.size.x > 0) SetValue((point.x - rect.min.x) / rect.size.x);
}

}  // namespace engine
