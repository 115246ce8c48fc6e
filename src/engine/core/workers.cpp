/*
 * Runs a batch of jobs on waiting threads and on the caller's thread at once. RunAll publishes the
 * batch under m_mutex and wakes the threads; they and the caller then draw job numbers from one
 * atomic counter until it passes the end. The caller waits for the last job to finish, withdraws
 * the batch and rethrows the first failure.
 */
#include "engine/core/workers.h"

#include <algorithm>
#include <atomic>

namespace engine {

// Shared with the threads, for one may wake to it only after it is done.
struct Workers::Batch {
  // Points at the caller's jobs, which may be gone once RunAll returns. A late thread reads only
  // the count, as `next` is past the end by then.
  std::span<const std::function<void()>> jobs;
  std::atomic<size_t> next{0};
  std::atomic<size_t> done{0};
  std::mutex mutex;
  std::condition_variable finished;
  std::exception_ptr failure;
};

Workers::Workers(int threads) {
  m_threads.reserve(static_cast<size_t>(std::max(0, threads)));
  for (int i = 0; i < threads; ++i) m_threads.emplace_back([this] { Serve(); });
}

Workers::~Workers() {
  {
    // Set under the lock, so that no thread can miss it between its check and its sleep.
    const std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  m_wake.notify_all();
  for (std::thread& thread : m_threads) thread.join();
}

int Workers::ThreadsForThisMachine() {
  constexpr int kMostThreads = 4;
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  // The core count may be reported as 0, which gives no threads; 8 cores give 4.
  return std::clamp(cores - 1, 0, kMostThreads);
}

void Workers::RunAll(std::span<const std::function<void()>> jobs) {
  if (jobs.empty()) return;
  const auto batch = std::make_shared<Batch>();
  batch->jobs = jobs;
  if (!m_threads.empty() && jobs.size() > 1) {
    {
      const std::lock_guard lock(m_mutex);
      m_batch = batch;
    }
    m_wake.notify_all();
  }
  Work(*batch);
  {
    // Only for jobs already taken: a thread that wakes late finds nothing left to take.
    std::unique_lock lock(batch->mutex);
    batch->finished.wait(lock, [&] { return batch->done == jobs.size(); });
  }
  {
    const std::lock_guard lock(m_mutex);
    // Another call may have put up its own batch meanwhile, which must stay.
    if (m_batch == batch) m_batch.reset();
  }
  if (batch->failure) std::rethrow_exception(batch->failure);
}

void Workers::Serve() {
  std::shared_ptr<Batch> served;
  std::unique_lock lock(m_mutex);
  while (true) {
    // Without the check against `served`, a thread would take up the same batch again and again
    // until it is withdrawn. Holding `served` also keeps its address from being reused by a new
    // batch.
    m_wake.wait(lock, [&] { return m_stopping || (m_batch && m_batch != served); });
    if (m_stopping) return;
    served = m_batch;
    lock.unlock();
    Work(*served);
    lock.lock();
  }
}

void Workers::Work(Batch& batch) {
  const size_t count = batch.jobs.size();
  // The increment hands each number to one thread only, so no job runs twice.
  for (size_t index = batch.next++; index < count; index = batch.next++) {
    try {
      batch.jobs[index]();
    } catch (...) {
      const std::lock_guard lock(batch.mutex);
      if (!batch.failure) batch.failure = std::current_exception();
    }
    if (++batch.done == count) {
      // Taken so that the notice cannot fall between the caller's check of `done` and its sleep.
      const std::lock_guard lock(batch.mutex);
      batch.finished.notify_all();
    }
  }
}

}  // namespace engine
