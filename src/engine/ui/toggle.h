#pragma once

#include "engine/ui/button.h"

namespace engine {

class ToggleGroup;

// A button that flips between on and off.
class Toggle : public Button {
 public:
  Event<bool> onValueChanged;
  // For the toggle's own look: also raised by SetOnSilently.
  Event<bool> onShownValueChanged;

  bool IsOn() const { return m_on; }
  void SetOn(bool on);
  void SetOnSilently(bool on);

  Ref<ToggleGroup> Group() const { return m_group; }
  void SetGroup(ToggleGroup& group);
  // Stays true when the group is destroyed.
  bool HasJoinedGroup() const { return m_joinedGroup; }

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Set(bool on, bool notify);

  bool m_on = false;
  bool m_joinedGroup = false;
  Ref<ToggleGroup> m_group;
};

// Turning one of its toggles on turns the others off first; a tap never turns one off.
class ToggleGroup : public Component {
 private:
  friend class Toggle;

  std::vector<Ref<Toggle>> m_toggles;
};

}  // namespace engine
