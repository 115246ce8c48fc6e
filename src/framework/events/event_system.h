#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "framework/events/event_args.h"
#include "framework/events/messages.h"
#include "framework/pools/cache_able.h"
#include "framework/singleton/singleton.h"

namespace Korva {

using OnEvent = std::function<void(int key, const EventArgs& param)>;

// Delivers a message at once to the listeners of its key, in the order they registered. One that
// registers during a delivery is reached by it; one whose owner is gone is never called.
//   EventSystem::S().Register(UICommonMessage::RefreshCoins, this, &TopBar::OnRefreshCoins);
class EventSystem : public TSingleton<EventSystem>, public ICacheAble {
 public:
  // The method takes (int key, const EventArgs&) or nothing. A second registration of it for the
  // same key is refused with a warning.
  template <class Key, class Target, class Class, class Result, class... Params>
  bool Register(Key key, Target* owner, Result (Class::*method)(Params...)) {
    OnEvent call;
    if constexpr (sizeof...(Params) == 0) {
      call = [owner, method](int, const EventArgs&) { (owner->*method)(); };
    } else {
      call = [owner, method](int id, const EventArgs& param) { (owner->*method)(id, param); };
    }
    return Add(static_cast<int>(key), engine::HandlerId::Of(*owner, method), std::move(call));
  }
  // For a lambda, which stays until its owner goes.
  template <class Key>
  void Register(Key key, const engine::Owner* owner, OnEvent call) {
    Append(static_cast<int>(key), {owner}, std::move(call));
  }

  template <class Key, class Class, class Result, class... Params>
  void UnRegister(Key key, const engine::Owner* owner, Result (Class::*method)(Params...)) {
    Remove(static_cast<int>(key), engine::HandlerId::Of(*owner, method));
  }

  // False when the key has never had a listener. What a listener throws ends the delivery.
  template <class Key, class... Args>
  bool Send(Key key, const Args&... args) {
    return Deliver(static_cast<int>(key), EventArgs::Of(args...));
  }

  // Forgets every listener.
  void OnCacheReset() override;

 private:
  struct Listener {
    engine::HandlerId id;
    engine::Ref<const engine::Owner> owner;
    OnEvent call;
    uint64_t serial = 0;  // Grows along a list, so a delivery finds its place again after changes.
  };
  using ListenerWrap = std::vector<std::shared_ptr<Listener>>;

  bool Add(int key, const engine::HandlerId& id, OnEvent call);
  void Append(int key, const engine::HandlerId& id, OnEvent call);
  void Remove(int key, const engine::HandlerId& id);
  bool Deliver(int key, const EventArgs& param);
  std::shared_ptr<Listener> ListenerAfter(int key, uint64_t serial) const;

  std::map<int, ListenerWrap> m_AllListenerMap;
  uint64_t m_lastSerial = 0;
};

}  // namespace Korva
