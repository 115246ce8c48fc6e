#include "framework/events/event_system.h"

#include "engine/core/log.h"

namespace Korva {
namespace {

std::string NameOfKey(int key) {
  for (const auto* names : {&NamesOf(UICommonMessage{}), &NamesOf(UIPageMessage{}),
                            &NamesOf(GameMessage{}), &NamesOf(DatasChangedMessage{})}) {
    for (const auto& [value, name] : names->members()) {
      if (value == key) return name;
    }
  }
  return std::to_string(key);
}

}  // namespace

void EventSystem::OnCacheReset() { m_AllListenerMap.clear(); }

bool EventSystem::Add(int key, const engine::HandlerId& id, OnEvent call) {
  const auto isSame = [&](const auto& listener) { return listener->owner && listener->id == id; };
  if (std::ranges::any_of(m_AllListenerMap[key], isSame)) {
    engine::LogWarning("Already Register Same Event:" + NameOfKey(key));
    return false;
  }
  Append(key, id, std::move(call));
  return true;
}

void EventSystem::Append(int key, const engine::HandlerId& id, OnEvent call) {
  ListenerWrap& listeners = m_AllListenerMap[key];
  std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
  listeners.push_back(
      std::make_shared<Listener>(Listener{id, id.owner, std::move(call), ++m_lastSerial}));
}

void EventSystem::Remove(int key, const engine::HandlerId& id) {
  const auto wrap = m_AllListenerMap.find(key);
  if (wrap == m_AllListenerMap.end()) return;
  for (const auto& listener : wrap->second) {
    if (listener->id == id) listener->owner = nullptr;
  }
}

std::shared_ptr<EventSystem::Listener> EventSystem::ListenerAfter(int key, uint64_t serial) const {
  const auto wrap = m_AllListenerMap.find(key);
  if (wrap == m_AllListenerMap.end()) return nullptr;
  const auto next = std::ranges::find_if(wrap->second, [&](const auto& listener) {
    return listener->serial > serial && listener->owner;
  });
  return next == wrap->second.end() ? nullptr : *next;
}

bool EventSystem::Deliver(int key, const EventArgs& param) {
  if (!m_AllListenerMap.contains(key)) return false;
  // A handler that takes itself off and on again is now last, and must not be chased for ever.
  std::vector<engine::HandlerId> called;
  for (auto listener = ListenerAfter(key, 0); listener;
       listener = ListenerAfter(key, listener->serial)) {
    const bool isMethod = listener->id.function != engine::HandlerId::Bytes{};
    if (isMethod && std::ranges::count(called, listener->id) > 0) continue;
    called.push_back(listener->id);
    listener->call(key, param);
  }
  return true;
}

}  // namespace Korva
