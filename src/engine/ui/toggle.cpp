/*
 * Every change of state passes through Set, which returns early when the state stays the same, so
 * listeners hear real changes only.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::SetOn(bool on) { Set(on, true); }
void Toggle::SetOnSilently(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (std::exchange(m_on, on) == on) return;
  if (on && m_group) {
    // Loops over a copy, since a listener called from here may join a group and change the list.
    for (const Ref<Toggle>& other : std::vector(m_group->m_toggles)) {
      if (other && other.Get() != this) other->Set(false, notify);
    }
  }
  onShownValueChanged(m_on);
  if (notify) onValueChanged(m_on);
}

void Toggle::SetGroup(ToggleGroup& group) {
  if (m_group) std::erase(m_group->m_toggles, Ref<Toggle>(this));
  m_group = group;
  m_joinedGroup = true;
  group.m_toggles.push_back(this);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  if (!IsInteractable()) return;
  SetOn(m_group || !m_on);
  Button::OnPointerClick(event);
}

}  // namespace engine
