/*
 * Posts become pooled items, which go into a heap by real time, a heap by scaled time, or a list
 * called on each update. UpdateMgr refreshes both clocks, runs what is due and then walks the
 * list. The returned id serves Cancel, and cancelled items leave when these loops reach them.
 */
#include "framework/timer/timer.h"

#include "engine/scene/time.h"
#include "framework/logging/log.h"
#include "framework/timer/time_item.h"

namespace Korva {

int Timer::Post2Scale(const engine::Owner* owner, TickCallback callback, float delay, int repeat) {
  TimeItem& item = TimeItem::Allocate(owner, std::move(callback), delay, repeat);
  // The delay counts from the clock as StartMgr last read it, not from the moment of the call.
  return Schedule(m_ScaleTimeHeap, item, m_CurrentScaleTime);
}

int Timer::Post2Really(const engine::Owner* owner, TickCallback callback, float delay, int repeat) {
  TimeItem& item = TimeItem::Allocate(owner, std::move(callback), delay, repeat);
  return Schedule(m_UnScaleTimeHeap, item, m_CurrentUnScaleTime);
}

int Timer::Post2Really(const engine::Owner* owner, TickCallback callback,
                       engine::LocalTime toTime) {
  const auto ahead = engine::Clock::ToInstant(toTime) - engine::Clock::Now();
  // Truncates towards zero: 2.9 s ahead becomes 2, and half a second ago becomes 0 without a
  // warning.
  const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(ahead).count();
  if (seconds < 0) Log::w("Timer Set Pass Time...");
  return Post2Really(owner, std::move(callback), static_cast<float>(std::max<int64_t>(seconds, 0)));
}

int Timer::Post2Update(const engine::Owner* owner, Run<float> updateCallback) {
  return m_UpdateTimeList.emplace_back(&TimeItem::Allocate(owner, std::move(updateCallback)))->id();
}

bool Timer::Cancel(int id) {
  TimeItem* item = TimeItem::GetTimeItemByID(id);
  if (item) item->Cancel();
  return item != nullptr;
}

void Timer::ResetMgr() {
  m_UnScaleTimeHeap.Clear();
  m_ScaleTimeHeap.Clear();
  m_UpdateTimeList.clear();
}

void Timer::StartMgr() {
  m_CurrentUnScaleTime = engine::Time::RealNow();
  m_CurrentScaleTime = engine::Time::Now();
}

void Timer::OnSingletonInit() {
  ResetMgr();
  StartMgr();
}

void Timer::Update() { UpdateMgr(engine::Time::Delta()); }
void Timer::OnApplicationQuit() { SetIsApplicationQuit(true); }

void Timer::UpdateMgr(float deltaTime) {
  StartMgr();
  RunDue(m_UnScaleTimeHeap, m_CurrentUnScaleTime);
  RunDue(m_ScaleTimeHeap, m_CurrentScaleTime);

  // By index: what a callback posts is called in this same walk.
  for (size_t i = 0; i < m_UpdateTimeList.size();) {
    // Refers to the pooled item, not the list's slot, which a post from the callback may move.
    TimeItem& item = *m_UpdateTimeList[i];
    if (item.isEnable()) {
      item.OnUpdate(deltaTime);
      ++i;
    } else {
      m_UpdateTimeList.erase(m_UpdateTimeList.begin() + i);
      item.Recycle2Cache();
    }
  }
}

int Timer::Schedule(Heap& heap, TimeItem& item, double now) {
  item.SetSortScore(now + item.DelayTime());
  heap.Insert(&item);
  return item.id();
}

void Timer::RunDue(Heap& heap, double now) {
  while (TimeItem* item = heap.Top()) {
    // Disabled items are dropped even before they are due. The comparison is strict, so something
    // posted with delay 0 from a callback waits for a later update.
    if (item->isEnable() && !(item->sortScore() < now)) return;
    // Popped before the call, since the callback may post to this heap and change its top.
    heap.Pop();
    if (item->isEnable()) item->OnTimeTick();
    // Asked again because the callback may have cancelled its own item. The next turn counts from
    // now: delay 1, due at 10, run at 10.3, gives 11.3.
    if (item->isEnable() && item->NeedRepeat()) {
      // Never in the past, or a negative delay would repeat within this loop for ever.
      item->SetSortScore(now + std::max(item->DelayTime(), 0.0f));
      heap.Insert(item);
    } else {
      item->Recycle2Cache();
    }
  }
}

}  // namespace Korva
