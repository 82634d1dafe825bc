#pragma once

#include "dancers/effects/CharacterEffectData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "platform/avatar/HumanBone.h"
#include "platform/rx/IDisposable.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AnimatorController;
class GameObject;
class TextMesh;
class Transform;
} // namespace engine

namespace platform::avatar {
class DynamicAvatar;
}

namespace Marivel {
class BasePlayer;
class Character;
} // namespace Marivel

namespace Marivel::Dancers::Effects {
class CharacterEffectHolder;
}

namespace Marivel::Dancers {

// The animator a race plays on the menus, by race name.
struct RaceAnimator {
  std::string raceName;
  std::shared_ptr<engine::AnimatorController> animatorController;
};

// Extra recipes a race may wear, by race name.
struct RaceAdditionalRecipes {
  std::string raceName;
  std::vector<std::string> additionalRecipes;
};

// One dancer's avatar: builds and dresses the body for a player's dancer, keeps the name plate
// above the head, applies the skin tint and carries effects on bones.
class BaseCharacterView : public engine::Component {
public:
  // Seconds after Init(player, character) until the body is rebuilt, tinted and reported.
  static constexpr float FINISH_DELAY = 0.2f;

  ~BaseCharacterView() override;

  // What a view template wires in.
  void Setup(platform::avatar::DynamicAvatar* body, engine::Transform* namePlateParent, engine::TextMesh* namePlate,
             engine::Transform* effectsRoot);
  void SetRaceAnimators(std::vector<RaceAnimator> value) { raceAnimators = std::move(value); }
  void SetAdditionalRecipes(std::vector<RaceAdditionalRecipes> value) { additionalRecipes = std::move(value); }
  void SetNameOffset(engine::Vector3 value) { nameOffset = value; }

  // Builds and dresses the body for the player's dancer; CharacterInitialized follows 0.2 s later.
  virtual void Init(const std::shared_ptr<BasePlayer>& player, const std::shared_ptr<Marivel::Character>& character);
  // Waits for the body's next build (the battle builds its views' bodies itself) and clears the name.
  virtual void Init();
  void Deinit();

  void SetName(const std::string& name, int level);
  void SetName(const std::string& name);
  void SetNickNameVisible(bool visible);
  // All four components 0 stands for white. Recolours the body without a rebuild.
  void SetSkinColorTint(engine::Color color);
  engine::Color SkinColorTint() const { return skinColorTint; }

  Effects::CharacterEffectHolder* AddEffect(engine::Transform* effect, platform::avatar::HumanBone bone,
                                            engine::Vector3 rotationOffset, engine::Vector3 offset, bool lockRotation,
                                            bool lockYPosition);
  enum class Autoplay { No, Yes };
  Effects::CharacterEffectHolder* AddEffect(const CharacterEffectData& data, Autoplay autoplay);

  platform::avatar::DynamicAvatar* Avatar() const { return avatar.Get(); }
  const std::string& PlayerId() const { return playerId; }
  bool IsInitialized() const { return isCharacterCreated; }
  bool CurrentlyInitializing() const { return currentlyInitializing; }
  engine::TextMesh* PlayerNameText() const { return playerNameText.Get(); }
  const std::vector<engine::Ref<Effects::CharacterEffectHolder>>& AddedEffects() const { return effects; }

  engine::Signal<> CharacterInitialized;

protected:
  virtual void OnCharacterCreated();
  void OnDestroy() override;
  void ApplySkinColor();

private:
  void Dress(const Marivel::Character& character);
  void DisposeTimer();

  engine::Vector3 nameOffset{0.0f, 0.4f, 0.0f};
  engine::Ref<engine::Transform> playerNameTextParent;
  engine::Ref<engine::TextMesh> playerNameText;
  engine::Ref<engine::Transform> effectsParent;
  engine::Ref<platform::avatar::DynamicAvatar> avatar;
  std::vector<RaceAnimator> raceAnimators;
  std::vector<RaceAdditionalRecipes> additionalRecipes;
  std::string playerId;
  bool currentlyInitializing = false;
  engine::Ref<Effects::CharacterEffectHolder> nameTextEffectHolder;
  engine::Color skinColorTint = engine::Color::White();
  std::vector<engine::Ref<Effects::CharacterEffectHolder>> effects;
  bool isCharacterCreated = false;
  platform::rx::DisposablePtr timer;
  engine::Connection created;
};

} // namespace Marivel::Dancers
