#pragma once

#include <string>

namespace engine {

// A timeline as the director needs it: a name and a length in seconds. What the timeline moves
// (cameras, objects) is driven by the game from the director's time.
struct TimelineAsset {
  std::string name;
  double duration = 0.0;
};

} // namespace engine
