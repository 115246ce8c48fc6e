#pragma once

#include "engine/prelude.h"
#include "engine/ui/scroll_view.h"

namespace Korva {

// Keeps a scroll view from being pulled beyond its ends.
class ScrollPaneProtect : public Component {
 public:
  Ref<engine::ScrollView> m_Rect;

 private:
  void Awake() override;
  void Update() override;
};

}  // namespace Korva
