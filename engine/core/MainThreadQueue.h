#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Callbacks posted from any thread (I/O workers, service stand-ins) run on the main thread at the
// start of the next frame, in posting order. A callback posted while the queue drains waits for
// the frame after, so a callback is never run inside the call that posted it.
class MainThreadQueue {
public:
  static void Post(std::function<void()> action);
  // Runs what was queued before this call. Returns how many ran.
  static int Drain();
  static bool IsEmpty();
  static void Reset();

private:
  static std::mutex& Mutex();
  static std::vector<std::function<void()>>& Pending();
};

} // namespace engine
