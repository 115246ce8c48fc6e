#pragma once

#include <coroutine>

#include "engine/core/owner.h"

namespace engine {

// A coroutine that runs a little each frame. It may await the functions below or another Routine.
// Take its parameters by value, and never write it as a capturing lambda: it outlives its caller.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::function<bool()> mayResume;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
  ~Routine();

  // Runs on to the next wait if the present one is over. Returns whether the routine has ended.
  bool Step();

  bool await_ready() { return Step(); }
  void await_suspend(Handle caller);
  void await_resume() {}

 private:
  explicit Routine(Handle handle) : m_handle(handle) {}

  Handle m_handle;
};

// A wait always lasts at least until the next frame.
struct [[nodiscard]] Wait {
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const {}

  double (*clock)() = nullptr;
  float seconds = 0;
};

Wait NextFrame();
Wait Seconds(float gameSeconds);
Wait RealSeconds(float realSeconds);

// A routine or delayed call that has been started. Dropping the handle does not cancel it.
class Job {
 public:
  struct State;

  Job() = default;
  explicit Job(std::weak_ptr<State> state) : m_state(std::move(state)) {}

  bool IsActive() const;
  void Cancel();

 private:
  std::weak_ptr<State> m_state;
};

// Runs the routine up to its first wait at once.
Job StartRoutine(const Owner& owner, Routine routine);
void StopRoutines(const Owner& owner);

// Delayed and repeating calls, on game time.
Job After(const Owner& owner, float seconds, Action action);
Job Every(const Owner& owner, float firstDelay, float interval, Action action);
void CancelCalls(const Owner& owner);

void RunJobs();

}  // namespace engine
