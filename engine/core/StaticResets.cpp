/*
 * Keeps named reset callbacks and runs them last to first.
 */
#include "engine/core/StaticResets.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

struct Entry {
  std::string name;
  std::function<void()> reset;
};

std::vector<Entry>& Entries() {
  // Function-local, so it exists before the first Register call, even one made by another file's
  // static initialiser.
  static std::vector<Entry> entries;
  return entries;
}

} // namespace

bool StaticResets::Register(std::string name, std::function<void()> reset) {
  for (auto& entry : Entries()) {
    if (entry.name == name) {
      // A repeated name replaces the callback but keeps its original place in the order.
      entry.reset = std::move(reset);
      return true;
    }
  }
  Entries().push_back({std::move(name), std::move(reset)});
  return true;
}

void StaticResets::RunAll() {
  auto& entries = Entries();
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    it->reset();
  }
}

} // namespace engine
