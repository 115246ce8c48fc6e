#include "ui/components/fixed_toggle.h"

namespace {

PerRun<std::vector<Ref<UIFixedToggle>>> s_currentToggles;

}  // namespace

void UIFixedToggle::AddToggle(UIFixedToggle& toggle) { s_currentToggles->emplace_back(toggle); }

void UIFixedToggle::RemoveToggle(const UIFixedToggle& toggle) {
  std::erase_if(*s_currentToggles, [&](const Ref<UIFixedToggle>& listed) {
    if (!listed) return true;
    if (listed->Group() != toggle.Group()) return false;
    listed->onValueChanged.Clear();
    return true;
  });
}

void UIFixedToggle::OnDisable() {
  // A group that is destroyed with its toggles reads as none, and must not silence those that
  // really have none.
  if (Group() || !HasJoinedGroup()) RemoveToggle(*this);
  Toggle::OnDisable();
}
