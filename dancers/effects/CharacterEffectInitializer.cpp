/*
 * Attaches particle effects to an avatar's bones once the avatar signals that its character was
 * created. Setup stores the effect lists and subscribes; the callback then puts holders on the
 * hips and on a middle finger bone of each hand, and box colliders with floor triggers on the
 * toes. Hand and toe bones are found by rewriting a left-side name, and a missing bone skips just
 * that attachment.
 */
#include "dancers/effects/CharacterEffectInitializer.h"

#include "dancers/effects/CharacterEffectHolder.h"
#include "dancers/effects/FloorTrigger.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/BoxCollider.h"
#include "platform/avatar/DynamicAvatar.h"
#include "platform/avatar/HumanBone.h"

namespace Marivel::Dancers::Effects {

void CharacterEffectInitializer::Setup(platform::avatar::DynamicAvatar* body, engine::Vector3 bodyOffset,
                                       Transforms body3, Transforms hands, Transforms leftLeg, Transforms rightLeg) {
  animator = body;
  bodyEffectsOffset = bodyOffset;
  bodyParticles = std::move(body3);
  handsParticles = std::move(hands);
  leftLegParticles = std::move(leftLeg);
  rightLegParticles = std::move(rightLeg);
  // Setup may run again, and the previous avatar must not keep calling back.
  created.Disconnect();
  if (body != nullptr) {
    created = body->CharacterCreated.Connect([this] { OnCharacterCreated(); });
  }
}

engine::Transform* CharacterEffectInitializer::SideBone(const std::string& leftName, std::size_t side) const {
  std::string name = leftName;
  // Replaces the four letters of Left, so leftName has to begin with them: with Right as the side,
  // LeftToes becomes RightToes.
  name.replace(0, 4, sides[side]);
  const auto bone = platform::avatar::BoneFromName(name);
  engine::Transform* found = bone && animator ? animator->Bone(*bone) : nullptr;
  if (found == nullptr) {
    engine::Debug::LogError(
        "Could not find " + name + " in " + (animator ? animator->gameObject()->GetName() : "") + ". Aborting!", this);
  }
  return found;
}

void CharacterEffectInitializer::OnCharacterCreated() {
  platform::avatar::DynamicAvatar* body = animator.Get();
  if (body == nullptr) {
    return;
  }
  engine::Transform* hips = body->Bone(platform::avatar::HumanBone::Hips);
  // Fewer than two entries attach nothing. The first two are locked in rotation and height, a
  // third follows the hips freely, and further ones are ignored.
  if (hips != nullptr && bodyParticles.size() >= 2) {
    for (std::size_t i = 0; i < bodyParticles.size() && i < 3; ++i) {
      const bool locked = i < 2;
      hips->gameObject()->AddComponent<CharacterEffectHolder>()->Init(bodyParticles[i].Get(), {}, bodyEffectsOffset,
                                                                      locked, locked);
    }
  }
  for (std::size_t side = 0; side < sides.size(); ++side) {
    AddHand(side);
  }
  for (std::size_t side = 0; side < sides.size(); ++side) {
    AddFoot(side);
  }
}

void CharacterEffectInitializer::AddHand(std::size_t side) {
  engine::Transform* bone = SideBone("LeftMiddleProximal", side);
  if (bone == nullptr || side >= handsParticles.size() || !handsParticles[side]) {
    return;
  }
  engine::Transform* particles = handsParticles[side].Get();
  // Puts the particles on the bone at once instead of at the holder's first update.
  particles->SetPosition(bone->Position());
  bone->gameObject()->AddComponent<CharacterEffectHolder>()->Init(particles, {}, {}, false, false);
}

void CharacterEffectInitializer::AddFoot(std::size_t side) {
  engine::Transform* bone = SideBone("LeftToes", side);
  if (bone == nullptr) {
    return;
  }
  auto* box = bone->gameObject()->AddComponent<engine::BoxCollider>();
  box->SetCenter(TOE_BOX_CENTER);
  box->SetSize(TOE_BOX_SIZE);
  box->SetIsTrigger(true);
  // Added once the box is configured; side selects the leg whose particle list it receives.
  bone->gameObject()->AddComponent<FloorTrigger>()->Init(*LegsParticles[side]);
}

} // namespace Marivel::Dancers::Effects
