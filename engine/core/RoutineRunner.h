#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {

class Component;

// Drives every started routine once per frame. Internal: start and stop through Component.
class RoutineRunner {
public:
  static RoutineHandle Start(Component* host, Routine routine);
  static void Stop(int id);
  static void StopAllFor(const Component* host);
  static bool IsRunning(int id);
  static void RunFrame();
  static int Count();
  static void Reset();

private:
  struct Entry {
    int id = 0;
    Ref<Component> host;
    const Component* hostAddress = nullptr;
    std::vector<Routine::Handle> stack;
    bool running = false;
    bool stopRequested = false;
  };

  // Resumes an entry until it waits or ends. Returns false when it ended.
  static bool Step(Entry& entry);
  static bool IsDue(const Routine::promise_type& promise);
  static void DestroyStack(Entry& entry);

  static inline std::vector<Entry> entries{};
  static inline int nextId = 1;
};

} // namespace engine
