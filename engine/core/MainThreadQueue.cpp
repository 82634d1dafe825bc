/*
 * Collects callbacks under a mutex, so other threads can post them, and runs them on the thread
 * that calls Drain, which Engine::Tick does before the frame's hooks.
 */
#include "engine/core/MainThreadQueue.h"

#include "engine/core/Invoke.h"
#include "engine/core/StaticResets.h"

#include <utility>

namespace engine {

std::mutex& MainThreadQueue::Mutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<std::function<void()>>& MainThreadQueue::Pending() {
  static std::vector<std::function<void()>> pending;
  return pending;
}

void MainThreadQueue::Post(std::function<void()> action) {
  std::lock_guard lock(Mutex());
  Pending().push_back(std::move(action));
}

int MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(Mutex());
    // Taking the whole batch and releasing the lock before running it lets a callback call Post
    // without deadlock; what it posts waits for the next Drain.
    batch.swap(Pending());
  }
  for (auto& action : batch) {
    SafeInvoke("main-thread callback", action);
  }
  return static_cast<int>(batch.size());
}

bool MainThreadQueue::IsEmpty() {
  std::lock_guard lock(Mutex());
  return Pending().empty();
}

void MainThreadQueue::Reset() {
  std::lock_guard lock(Mutex());
  Pending().clear();
}

static const bool registered = StaticResets::Register("MainThreadQueue", [] { MainThreadQueue::Reset(); });

} // namespace engine
