#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "foundation/tables/Sexes.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class RectTransform;
}

namespace Marivel {
class BasePlayer;
class Character;
class ClickListener;
} // namespace Marivel

namespace Marivel::Dancers {

class PlayerAvatarCharacter;

// A player's team shown as its female and male dancers side by side (team selection, end of the
// song, the lobby). Reports when both are built and when either is pressed; the name plate and the
// ready marker go on the avatar of the player's own sex.
class CharactersPairView : public engine::Component {
public:
  static constexpr const char* AVATAR_TEMPLATE = "Menus/PlayerAvatar";

  // Two menu avatars shown inside `frame` (a UI rectangle), the female on the left.
  static CharactersPairView* Build(engine::RectTransform& frame);
  static void RegisterTemplates();

  void Setup(PlayerAvatarCharacter* female, PlayerAvatarCharacter* male, ClickListener* femaleClicks,
             ClickListener* maleClicks);

  void Show(const std::shared_ptr<BasePlayer>& player,
            const std::vector<std::shared_ptr<Marivel::Character>>& characters);
  void Deinit();
  PlayerAvatarCharacter* MainAvatar() const;
  void SetNickNameVisible(bool value);
  void SetIsReady(bool value);
  const std::shared_ptr<BasePlayer>& Player() const { return player; }
  PlayerAvatarCharacter* Avatar(Sexes sex) const;

  engine::Signal<> OnPairInitializedEvent;
  engine::Signal<Sexes> OnCharacterClickedEvent;

protected:
  void OnDestroy() override;

private:
  void OnAvatarInitialized(std::size_t index);

  engine::Ref<ClickListener> maleClickListener;
  engine::Ref<ClickListener> femaleClickListener;
  engine::Ref<PlayerAvatarCharacter> maleAvatarCharacter;
  engine::Ref<PlayerAvatarCharacter> femaleAvatarCharacter;
  // Female first, male second, with their ready flags; made on the first Show.
  std::vector<std::pair<engine::Ref<PlayerAvatarCharacter>, bool>> avatars;
  std::array<engine::Connection, 2> avatarInitialized;
  bool isNickNameVisible = false;
  bool isReady = false;
  bool listening = false;
  std::array<engine::Connection, 2> clicked;
  std::shared_ptr<BasePlayer> player;
};

} // namespace Marivel::Dancers
