#pragma once

#include <deque>
#include <string>

#include "engine/core/event.h"

namespace ZV {

struct PQMessage {
  int id = 0;
  int priority = 0;  // Larger first.
  std::string tag;
  bool handled = false;
};

// Messages by priority, and in order of arrival among equals.
class PQueue {
 public:
  engine::Event<PQueue&, PQMessage&> eventMessage;

  void EnQueue(PQMessage message);
  // Hands the head to the handlers, which may dequeue again. Returns whether they marked it
  // handled.
  bool DeQueue();
  void Clear() { m_queue.clear(); }

 private:
  std::deque<PQMessage> m_queue;
};

}  // namespace ZV
