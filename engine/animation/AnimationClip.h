#pragma once

#include <string>

namespace engine {

// An animation as the stand-in knows it: a name and a length in seconds. The poses themselves are
// the front end's business.
struct AnimationClip {
  std::string name;
  float length = 0.0f;
};

} // namespace engine
