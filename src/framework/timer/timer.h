#pragma once

#include <vector>

#include "engine/core/clock.h"
#include "framework/singleton/mono_singleton.h"
#include "framework/timer/binary_heap.h"

namespace Korva {

template <class T>
using Run = std::function<void(T)>;

// A timed callback. It takes the number of the run, counted from 1, or nothing.
class TickCallback : public Run<int> {
 public:
  template <std::invocable<int> Function>
  TickCallback(Function function) : Run<int>(std::move(function)) {}
  template <class Function>
  requires(std::invocable<Function> && !std::invocable<Function, int>)
      TickCallback(Function function)
      : Run<int>([function = std::move(function)](int) mutable { function(); }) {}
};

// Runs delayed, repeating and per-frame callbacks. Each is named by an id, from 1 and never used
// twice, and ends with its owner, so there is nothing to cancel in OnDestroy.
//   m_timerId = Timer::S()->Post2Scale(this, [this] { ShowHint(); }, 2.0f);
class Timer : public TMonoSingleton<Timer> {
 public:
  class TimeItem;
  static constexpr TMonoSingletonAttribute kHolder{"[Tools]/Timer"};
  static constexpr int kForever = -1;

  // On game time and on real time. A repeat of 0 runs once, a negative one until it is cancelled.
  int Post2Scale(const engine::Owner* owner, TickCallback callback, float delay, int repeat = 1);
  int Post2Really(const engine::Owner* owner, TickCallback callback, float delay, int repeat = 1);
  int Post2Really(const engine::Owner* owner, TickCallback callback, engine::LocalTime toTime);
  // Every frame, with the frame's game time.
  int Post2Update(const engine::Owner* owner, Run<float> updateCallback);
  // False for an id that is unknown or whose item is gone.
  bool Cancel(int id);

  // The clocks as the last update saw them; delays are measured from these.
  double currentUnScaleTime() const { return m_CurrentUnScaleTime; }
  double currentScaleTime() const { return m_CurrentScaleTime; }

  void ResetMgr();
  void StartMgr();

 private:
  using Heap = BinaryHeap<TimeItem>;
  static constexpr int kHeapSize = 128;

  void OnSingletonInit() override;
  void Update() override;
  void OnApplicationQuit() override;

  void UpdateMgr(float deltaTime);
  static int Schedule(Heap& heap, TimeItem& item, double now);
  static void RunDue(Heap& heap, double now);

  Heap m_UnScaleTimeHeap{kHeapSize, eBinaryHeapSortMode::kMin};
  Heap m_ScaleTimeHeap{kHeapSize, eBinaryHeapSortMode::kMin};
  std::vector<TimeItem*> m_UpdateTimeList;
  double m_CurrentUnScaleTime = -1;
  double m_CurrentScaleTime = -1;
};

}  // namespace Korva
