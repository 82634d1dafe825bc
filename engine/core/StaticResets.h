#pragma once

#include <functional>
#include <string>

namespace engine {

// Every static of the run (registries, caches, schedulers, buses) registers how to put itself
// back to its first state. Tests call RunAll between cases so nothing leaks from one to the next.
class StaticResets {
public:
  // Returns true so it can initialise a static: `static const bool r = StaticResets::Register(...)`.
  // Resets run in the reverse order of registration (upper layers first).
  static bool Register(std::string name, std::function<void()> reset);
  static void RunAll();
};

} // namespace engine
