#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzing {

// Once per process: the log goes nowhere (its lines are still built, so that code is run too),
// the preferences live in a private temporary folder, and the run counts as a debug build.
void Setup();

// After every input: every static of the game back to its first state, as between two tests.
void ResetStatics();

inline std::string Text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

} // namespace fuzzing
