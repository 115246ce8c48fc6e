#pragma once

#include "engine/core/event.h"
#include "engine/scene/object.h"

// Tells a friend about the game, or its makers about a problem.
class NyShare {
 public:
  static inline engine::Event<bool /*succeed*/> eventMessengerShare;

  static void Share2Messenger(const engine::Rect& sourceRect);
  static void Feedback2Mail();
  static void OnOSShareDidFinished(bool succeed);
};

class NyUI {
 public:
  // In screen pixels, with the top left corner as its origin, for anchoring the share sheet.
  static engine::Rect ToScreenRect(const engine::Object& object);
};
