#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace engine {

// Threads that share out a batch of independent jobs with the thread that hands the batch over.
// Jobs may touch nothing that the other jobs or the caller touch meanwhile.
class Workers {
 public:
  // None: every job runs on the caller's thread.
  explicit Workers(int threads);
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  int Threads() const { return static_cast<int>(m_threads.size()); }

  // Returns once every job has run. The first exception a job threw is thrown here, after that.
  void RunAll(std::span<const std::function<void()>> jobs);

  // One thread fewer than the machine has cores, the caller's being the other, and a few at most:
  // the jobs are short, and a phone has other things to do.
  static int ThreadsForThisMachine();

 private:
  struct Batch;

  void Serve();
  // Takes and runs jobs of the batch until none is left untaken.
  static void Work(Batch& batch);

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::shared_ptr<Batch> m_batch;
  bool m_stopping = false;
  std::vector<std::thread> m_threads;
};

}  // namespace engine
