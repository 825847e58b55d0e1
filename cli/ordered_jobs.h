// Work on numbered items done by several threads, handed on in item order.
//
// RunOrdered calls work(i) for i = 0 .. count-1 on up to `jobs` threads and
// hand(i, result) on the calling thread for each i in order, as soon as
// result i and every one before it are done; what hand sees is the same for
// every number of jobs. At most 4 x jobs results wait to be handed on, so
// memory is bounded by the work in flight, not by `count`. When hand returns
// false no further item is started and RunOrdered returns once the started
// ones end. `work` must not throw (it reports its failures in its result).
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// One thread per core when the system says how many there are.
inline std::size_t DefaultJobs() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : cores;
}

template <typename Result, typename Work, typename Hand>
void RunOrdered(std::size_t count, std::size_t jobs, Work work, Hand hand) {
  if (jobs <= 1 || count <= 1) {
    for (std::size_t i = 0; i < count; ++i) {
      Result result = work(i);
      if (!hand(i, result)) return;
    }
    return;
  }
  const std::size_t window = 4 * jobs;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::optional<Result>> waiting;  // results handed_ .. handed_ + waiting.size() - 1
  std::size_t handed = 0;
  std::size_t next = 0;
  bool stop = false;

  const auto worker = [&] {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
      changed.wait(lock, [&] { return stop || next >= count || next < handed + window; });
      if (stop || next >= count) return;
      const std::size_t i = next++;
      lock.unlock();
      Result result = work(i);
      lock.lock();
      if (waiting.size() <= i - handed) waiting.resize(i - handed + 1);
      waiting[i - handed] = std::move(result);
      changed.notify_all();
    }
  };
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < jobs && t < count; ++t) threads.emplace_back(worker);

  for (std::size_t i = 0; i < count; ++i) {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [&] { return !waiting.empty() && waiting.front().has_value(); });
    Result result = std::move(*waiting.front());
    waiting.pop_front();
    ++handed;  // with the pop: a result's slot is its index less `handed`
    changed.notify_all();
    lock.unlock();
    if (hand(i, result)) continue;
    lock.lock();
    stop = true;
    changed.notify_all();
    break;
  }
  for (std::thread& thread : threads) thread.join();
}
