#pragma once

#include "engine/prelude.h"

namespace CardGame {

// A button that follows the finger while it is `movable`.
class MovableButton : public Button, public engine::DragHandler {
 public:
  // Canvas units per screen pixel; the table sets it when it fits itself to the screen.
  static inline PerRun<float> kPixelScale{1.0f};

  bool movable = false;
  Event<> onBeginDrag;
  Event<> onDrag;
  Event<> onEndDrag;

  void OnPointerClick(const engine::PointerEvent& event) override;
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

 private:
  bool m_isMoved = false;
};

}  // namespace CardGame
