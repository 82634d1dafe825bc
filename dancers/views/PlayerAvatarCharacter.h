#pragma once

#include "dancers/views/BaseCharacterView.h"

namespace Marivel::Dancers {

// A dancer on the menus and in the lobby: male bodies stand at an offset, and a ready marker
// hangs above the head once the player is ready.
class PlayerAvatarCharacter : public BaseCharacterView {
public:
  void SetReadyInLobbyMarker(engine::GameObject* marker);
  void SetMaleCharacterOffset(engine::Vector3 value) { maleCharacterOffset = value; }
  engine::GameObject* ReadyInLobbyMarker() const { return readyInLobbyMarker.Get(); }

  void Init(const std::shared_ptr<BasePlayer>& player, const std::shared_ptr<Marivel::Character>& character) override;
  using BaseCharacterView::Init;
  void SetIsReady(bool value);

  // Hangs `effect` on a bone of the first avatar under `character`; false (logged) without that bone.
  static Effects::CharacterEffectHolder* AddEffect(engine::GameObject& character, platform::avatar::HumanBone bone,
                                                   engine::Transform* effect, engine::Vector3 rotationOffset,
                                                   engine::Vector3 offset, bool play, bool lockRotation,
                                                   bool lockYPosition, bool allowMultiple);

protected:
  void Update() override;
  void OnDisable() override { waitingForBody = false; }

private:
  void AttachReadyMarker();

  engine::Ref<engine::GameObject> readyInLobbyMarker;
  engine::Vector3 maleCharacterOffset{};
  engine::Vector3 readyMarkerOffset{0.0f, 0.6f, 0.0f};
  // The frame-resumed wait for the body before the marker can be attached.
  bool waitingForBody = false;
};

} // namespace Marivel::Dancers
