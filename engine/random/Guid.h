#pragma once

#include <string>

namespace engine {

class SeededRandom;

// Random (version 4) GUIDs as text: 8-4-4-4-12 lower-case hex digits, for example
// "3f2b8c1e-0a4d-4e7f-9b21-5c6d7e8f9a0b". Main thread only.
class Guid {
public:
  // From the engine's own GUID source, seeded from the system's entropy at first use.
  static std::string NewText();
  // From the given generator; tests use it to pin the text.
  static std::string NewText(SeededRandom& generator);
};

} // namespace engine
