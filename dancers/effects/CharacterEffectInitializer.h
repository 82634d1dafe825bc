#pragma once

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Transform;
}
namespace platform::avatar {
class DynamicAvatar;
}

namespace Marivel::Dancers::Effects {

// A dancer's standard effects, set up once its body exists: two (or three) glows on the hips, a
// spark on each hand's middle finger, and a floor flash under each foot when it touches the floor.
class CharacterEffectInitializer : public engine::Component {
public:
  using Transforms = std::vector<engine::Ref<engine::Transform>>;

  // The avatar's first build runs OnCharacterCreated.
  void Setup(platform::avatar::DynamicAvatar* body, engine::Vector3 bodyOffset, Transforms body3, Transforms hands,
             Transforms leftLeg, Transforms rightLeg);
  void OnCharacterCreated();

  static constexpr engine::Vector3 TOE_BOX_CENTER{0.0f, 0.0f, -0.05f};
  static constexpr engine::Vector3 TOE_BOX_SIZE{0.08f, 0.125f, 0.25f};

private:
  void AddHand(std::size_t side);
  void AddFoot(std::size_t side);
  engine::Transform* SideBone(const std::string& leftName, std::size_t side) const;

  engine::Vector3 bodyEffectsOffset{};
  Transforms handsParticles;
  Transforms leftLegParticles;
  Transforms rightLegParticles;
  Transforms bodyParticles;
  std::array<Transforms*, 2> LegsParticles{&leftLegParticles, &rightLegParticles};
  engine::Ref<platform::avatar::DynamicAvatar> animator;
  std::array<std::string, 2> sides{"Left", "Right"};
  engine::Connection created;
};

} // namespace Marivel::Dancers::Effects
