#pragma once

#include "framework/pools/cache_able.h"
#include "framework/timer/timer.h"

namespace Korva {

// One posted callback. Items come from a pool, and have an id only until they go back to it.
class Timer::TimeItem : public IBinaryHeapElement, public ICacheAble {
 public:
  static TimeItem& Allocate(const engine::Owner* owner, Run<int> callback, float delayTime,
                            int repeatCount);
  static TimeItem& Allocate(const engine::Owner* owner, Run<float> updateCallback);
  static TimeItem* GetTimeItemByID(int id);

  int id() const { return m_ID; }
  // False once it is cancelled or its owner is gone.
  bool isEnable() const { return bool(m_owner); }
  bool NeedRepeat() const { return m_RepeatCount != 0; }
  float DelayTime() const { return m_DelayTime; }

  // The time at which it is due.
  double sortScore() const override { return m_SortScore; }
  void SetSortScore(double dueTime) { m_SortScore = dueTime; }
  // Cancelling is lazy, so nothing ever looks for an item in its heap.
  void SetHeapIndex(int) override {}

  void OnTimeTick();
  void OnUpdate(float deltaTime);
  void Cancel();
  void Recycle2Cache();
  void OnCacheReset() override;

 private:
  static TimeItem& AllocateFor(const engine::Owner* owner);
  void DropCallbacks();

  engine::Ref<const engine::Owner> m_owner;
  Run<int> m_Callback;
  Run<float> m_UpdateCallback;
  float m_DelayTime = 0;
  int m_RepeatCount = 0;
  double m_SortScore = 0;
  int m_CallbackTick = 0;
  int m_ID = -1;
  bool m_isCalling = false;
};

}  // namespace Korva
