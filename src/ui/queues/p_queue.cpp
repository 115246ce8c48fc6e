/*
 * Sorts each message into place on arrival, so that dequeuing just takes the front.
 */
#include "ui/queues/p_queue.h"

#include <algorithm>

namespace ZV {

void PQueue::EnQueue(PQMessage message) {
  // With priorities 5, 3, 1 waiting, a new 3 lands before the 1.
  const auto place =
      std::ranges::upper_bound(m_queue, message.priority, std::greater(), &PQMessage::priority);
  m_queue.insert(place, std::move(message));
}

bool PQueue::DeQueue() {
  if (m_queue.empty()) return false;
  PQMessage message = std::move(m_queue.front());
  m_queue.pop_front();
  eventMessage(*this, message);
  return message.handled;
}

}  // namespace ZV
