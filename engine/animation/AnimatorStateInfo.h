#pragma once

#include <string_view>

namespace engine {

// What a layer plays: the state (its name points into the controller, valid while the animator
// keeps that controller), how far it is in its clip (1 = one full length; it grows past 1 as the
// state loops), the clip's length and the state's speed.
struct AnimatorStateInfo {
  std::string_view name;
  int shortNameHash = 0;
  float normalizedTime = 0.0f;
  float length = 0.0f;
  float speed = 1.0f;

  bool IsName(std::string_view stateName) const;
};

} // namespace engine
