#pragma once

#include "engine/math/Vector3.h"
#include "platform/avatar/HumanBone.h"

#include <string>

namespace Marivel::Dancers {

// One effect that follows a bone of a dancer, as a view template describes it: the particle
// template to make, the bone, offsets and locks. The value with nothing set means no effect.
struct CharacterEffectData {
  bool lockRotation = false;
  bool lockYPosition = false;
  engine::Vector3 rotationOffset{};
  engine::Vector3 offset{};
  platform::avatar::HumanBone rootBone = platform::avatar::HumanBone::Hips;
  std::string templateName;

  bool LockRotation() const { return lockRotation; }
  bool LockYPosition() const { return lockYPosition; }
  engine::Vector3 RotationOffset() const { return rotationOffset; }
  engine::Vector3 Offset() const { return offset; }
  platform::avatar::HumanBone RootBone() const { return rootBone; }
  const std::string& Template() const { return templateName; }
  bool IsEmpty() const {
    return !lockRotation && !lockYPosition && rotationOffset == engine::Vector3{} && offset == engine::Vector3{} &&
           rootBone == platform::avatar::HumanBone::Hips && templateName.empty();
  }
};

} // namespace Marivel::Dancers
