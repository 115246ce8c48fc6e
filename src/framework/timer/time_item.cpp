/*
 * Takes a timer item from the pool, registers it under a fresh id and tracks its calls until it is
 * recycled. The map lets Timer::Cancel reach an item by id while a heap or list still holds it.
 * Cancelling just disables the item; the timer recycles it on coming across it.
 */
#include "framework/timer/time_item.h"

#include <unordered_map>

#include "framework/pools/item_pool.h"

namespace Korva {
namespace {

engine::PerRun<int> s_NextID;
engine::PerRun<std::unordered_map<int, Timer::TimeItem*>> s_TimeItemMap;

}  // namespace

Timer::TimeItem& Timer::TimeItem::AllocateFor(const engine::Owner* owner) {
  TimeItem& item = *ObjectPool<TimeItem>::S().Allocate();
  item.m_owner = owner;
  // Ids count up and are not reused within a run, so an old id cannot reach a later item.
  item.m_ID = ++*s_NextID;
  s_TimeItemMap->emplace(item.m_ID, &item);
  return item;
}

Timer::TimeItem& Timer::TimeItem::Allocate(const engine::Owner* owner, Run<int> callback,
                                           float delayTime, int repeatCount) {
  TimeItem& item = AllocateFor(owner);
  item.m_Callback = std::move(callback);
  item.m_DelayTime = delayTime;
  item.m_RepeatCount = repeatCount;
  return item;
}

Timer::TimeItem& Timer::TimeItem::Allocate(const engine::Owner* owner, Run<float> updateCallback) {
  TimeItem& item = AllocateFor(owner);
  item.m_UpdateCallback = std::move(updateCallback);
  return item;
}

Timer::TimeItem* Timer::TimeItem::GetTimeItemByID(int id) {
  const auto found = s_TimeItemMap->find(id);
  return found == s_TimeItemMap->end() ? nullptr : found->second;
}

void Timer::TimeItem::OnTimeTick() {
  ++m_CallbackTick;
  m_isCalling = true;
  if (m_Callback) m_Callback(m_CallbackTick);
  m_isCalling = false;
  // A count of 3 gives three calls, 0 or 1 a single one, and a negative count repeats until the
  // item is disabled.
  if (m_RepeatCount > 0) --m_RepeatCount;
}

void Timer::TimeItem::OnUpdate(float deltaTime) {
  m_isCalling = true;
  if (m_UpdateCallback) m_UpdateCallback(deltaTime);
  m_isCalling = false;
}

void Timer::TimeItem::Cancel() {
  m_owner = nullptr;
  // A callback that cancels itself still needs its captures; recycling drops it afterwards.
  if (!m_isCalling) DropCallbacks();
}

void Timer::TimeItem::DropCallbacks() {
  m_Callback = nullptr;
  m_UpdateCallback = nullptr;
}

void Timer::TimeItem::Recycle2Cache() { ObjectPool<TimeItem>::S().Recycle(this); }

// Owner, delay and repeat count may stay: AllocateFor sets the owner anew, and a timed item, which
// alone uses the other two, gets them in Allocate.
void Timer::TimeItem::OnCacheReset() {
  DropCallbacks();
  m_CallbackTick = 0;
  m_isCalling = false;
  s_TimeItemMap->erase(std::exchange(m_ID, -1));
}

}  // namespace Korva
