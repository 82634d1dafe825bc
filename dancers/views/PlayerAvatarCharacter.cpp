/*
 * Places a menu dancer's body and hangs the lobby's ready marker on its head. The marker can be
 * asked for before the body exists, so SetIsReady either attaches it at once or raises a flag that
 * Update polls each frame until the base view reports itself initialized. AddEffect does the
 * attaching by putting a holder component on the bone, and is static so it works on other
 * characters too.
 */
#include "dancers/views/PlayerAvatarCharacter.h"

#include "dancers/effects/CharacterEffectHolder.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "platform/avatar/DynamicAvatar.h"
#include "progression/catalog/CharacterInventoryItem.h"
#include "progression/dancers/Character.h"

namespace Marivel::Dancers {

using platform::avatar::HumanBone;

// A new marker starts hidden, whatever its state before, until SetIsReady(true) shows it.
void PlayerAvatarCharacter::SetReadyInLobbyMarker(engine::GameObject* marker) {
  readyInLobbyMarker = marker;
  if (marker != nullptr) {
    marker->SetActive(false);
  }
}

void PlayerAvatarCharacter::Init(const std::shared_ptr<BasePlayer>& player,
                                 const std::shared_ptr<Marivel::Character>& character) {
  // Leaving before the base Init means a null character changes nothing in this view.
  if (character == nullptr) {
    engine::Debug::LogWarning("Character is null! aborting", this);
    return;
  }
  BaseCharacterView::Init(player, character);
  const auto record = character->GetCharacterRecord();
  // A missing record or missing custom data counts as not male, so the body stands at the origin.
  const bool male = record != nullptr && record->CustomData() != nullptr && record->CustomData()->Sex == Sexes::Male;
  if (platform::avatar::DynamicAvatar* body = Avatar()) {
    // The position is set outright, not added to, so a repeated Init does not pile up offsets and
    // a change of character clears the old one.
    body->transform()->SetLocalPosition(male ? maleCharacterOffset : engine::Vector3{});
  }
}

void PlayerAvatarCharacter::SetIsReady(bool value) {
  engine::GameObject* marker = readyInLobbyMarker.Get();
  if (marker == nullptr) {
    return;
  }
  marker->SetActive(value);
  if (!value) {
    return;
  }
  if (IsInitialized()) {
    AttachReadyMarker();
  } else {
    waitingForBody = true;
  }
}

void PlayerAvatarCharacter::Update() {
  if (waitingForBody && IsInitialized()) {
    // Cleared first, so the wait ends after one attempt.
    waitingForBody = false;
    AttachReadyMarker();
  }
}

void PlayerAvatarCharacter::AttachReadyMarker() {
  engine::GameObject* marker = readyInLobbyMarker.Get();
  platform::avatar::DynamicAvatar* body = Avatar();
  if (marker == nullptr || body == nullptr) {
    return;
  }
  // Multiple holders are allowed here, so other effects already on the head keep theirs.
  AddEffect(*body->gameObject(), HumanBone::Head, marker->transform(), engine::Vector3{}, readyMarkerOffset, false,
            false, false, true);
}

Effects::CharacterEffectHolder* PlayerAvatarCharacter::AddEffect(engine::GameObject& character, HumanBone bone,
                                                                 engine::Transform* effect,
                                                                 engine::Vector3 rotationOffset, engine::Vector3 offset,
                                                                 bool play, bool lockRotation, bool lockYPosition,
                                                                 bool allowMultiple) {
  auto* body = character.GetComponentInChildren<platform::avatar::DynamicAvatar>();
  engine::Transform* boneTransform = body != nullptr ? body->Bone(bone) : nullptr;
  // No avatar and no such bone end the same way: an error in the log and a null result.
  if (boneTransform == nullptr) {
    engine::Debug::LogError("Could not find " + std::string(platform::avatar::BoneName(bone)) + " in " +
                            character.GetName() + ". Aborting!");
    return nullptr;
  }
  if (!allowMultiple) {
    // Only holders on this very bone are removed; effects on other bones stay.
    for (auto* existing : boneTransform->gameObject()->GetComponents<Effects::CharacterEffectHolder>()) {
      engine::Object::Destroy(existing);
    }
  }
  auto* holder = boneTransform->gameObject()->AddComponent<Effects::CharacterEffectHolder>();
  holder->Init(effect, rotationOffset, offset, lockRotation, lockYPosition);
  if (play && effect != nullptr) {
    if (auto* particles = effect->gameObject()->GetComponent<engine::ParticleSystem>()) {
      particles->Play(engine::WithChildren::Yes);
    }
  }
  return holder;
}

} // namespace Marivel::Dancers
