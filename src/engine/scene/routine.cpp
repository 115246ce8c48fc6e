/*
 * Runs coroutines a step at a time on behalf of an owner. Starting a job steps it at once to its
 * first wait and puts it in the list that RunJobs walks. A co_await leaves a predicate in the
 * promise, and later steps ask it whether the coroutine may go on. A job that finishes, throws or
 * is cancelled has its owner reference emptied, and RunJobs then drops it.
 */
#include "engine/scene/routine.h"

#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/time.h"

namespace engine {

enum class JobKind { Routine, Call };

struct Job::State {
  Ref<const Owner> owner;  // Emptied when the job ends.
  JobKind kind;
  Routine routine;
};

namespace {

// Frame times add up with rounding; without this a wait of 12 frames would sometimes take 13.
constexpr double kTimeTolerance = 1e-5;

PerRun<std::vector<std::shared_ptr<Job::State>>> s_jobs;

// `ended` starts as true so that a routine that throws also ends: the assignment is then never
// reached.
void Advance(Job::State& job) {
  bool ended = true;
  CatchAndLog([&] { ended = job.routine.Step(); });
  if (ended) job.owner = nullptr;
}

// The job is listed before its first step, so that step can already stop it through its owner.
// With a dead owner the routine never runs and the handle is empty.
Job Start(const Owner& owner, JobKind kind, Routine routine) {
  const auto job = std::make_shared<Job::State>(Job::State{owner, kind, std::move(routine)});
  if (!owner.IsAlive()) return {};
  s_jobs->push_back(job);
  Advance(*job);
  return Job(job);
}

void Stop(const Owner& owner, JobKind kind) {
  for (const auto& job : *s_jobs) {
    if (job->kind == kind && job->owner.Get() == &owner) job->owner = nullptr;
  }
}

Routine CallOnce(float delay, Action action) {
  co_await Seconds(delay);
  action();
}

// If a call due at 10.0 with an interval of 0.5 runs at 10.02, the next is due at 10.5. If it runs
// only at 11.0, the next is due at 11.0, so missed calls are not made up one by one.
Routine CallRepeatedly(float firstDelay, float interval, Action action) {
  // Counting from the due time keeps the calls from drifting later by a frame each.
  for (double due = Time::Now() + firstDelay;; due = std::max(due + interval, Time::Now())) {
    co_await Seconds(static_cast<float>(due - Time::Now()));
    action();
  }
}

}  // namespace

Routine::~Routine() {
  if (m_handle) m_handle.destroy();
}

bool Routine::Step() {
  auto& mayResume = m_handle.promise().mayResume;
  if (mayResume && !mayResume()) return false;
  // Cleared before resuming, because the coroutine sets the predicate of its next wait while it
  // runs.
  mayResume = nullptr;
  m_handle.resume();
  return m_handle.done();
}

// The caller's predicate steps this routine, so one Step of the outermost routine drives the whole
// chain of awaited ones.
void Routine::await_suspend(Handle caller) {
  caller.promise().mayResume = [this] { return Step(); };
}

void Wait::await_suspend(Routine::Handle routine) const {
  routine.promise().mayResume = [now = clock, due = clock() + seconds - kTimeTolerance,
                                 frame = Time::FrameCount()] {
    return Time::FrameCount() > frame && now() >= due;
  };
}

Wait NextFrame() { return {Time::RealNow, 0}; }
Wait Seconds(float gameSeconds) { return {Time::Now, gameSeconds}; }
Wait RealSeconds(float realSeconds) { return {Time::RealNow, realSeconds}; }

bool Job::IsActive() const {
  const auto state = m_state.lock();
  return state && state->owner;
}

void Job::Cancel() {
  if (const auto state = m_state.lock()) state->owner = nullptr;
}

Job StartRoutine(const Owner& owner, Routine routine) {
  return Start(owner, JobKind::Routine, std::move(routine));
}

void StopRoutines(const Owner& owner) { Stop(owner, JobKind::Routine); }

Job After(const Owner& owner, float seconds, Action action) {
  return Start(owner, JobKind::Call, CallOnce(seconds, std::move(action)));
}

Job Every(const Owner& owner, float firstDelay, float interval, Action action) {
  return Start(owner, JobKind::Call, CallRepeatedly(firstDelay, interval, std::move(action)));
}

void CancelCalls(const Owner& owner) { Stop(owner, JobKind::Call); }

void RunJobs() {
  // A copy, since a step may start jobs and so grow the list. It also keeps a job's state alive
  // while the job runs, even if it cancels itself.
  const auto jobs = *s_jobs;
  for (const auto& job : jobs) {
    if (job->owner) Advance(*job);
  }
  std::erase_if(*s_jobs, [](const auto& job) { return !job->owner; });
}

}  // namespace engine
