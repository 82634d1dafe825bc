#pragma once

#include "dancers/views/ICharacterDanceView.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Animator;
class AnimatorController;
class ParticleSystem;
class Transform;
} // namespace engine

namespace Marivel::Dancers {

// A dancer on the battle stage in its plainest form: it plays what the dance controller asks on
// its animator (fragments, idles, reactions), switches animator sets by dance type, carries the
// Showtime particle effect and keeps the skin tint. It remembers the last index and trigger it
// played, so a headless battle can be followed without rendering.
class BattleDancerView : public engine::Component, public ICharacterDanceView {
public:
  using AnimatorSet = std::pair<DanceType, std::shared_ptr<engine::AnimatorController>>;

  // What a view template wires in; the first animator set also serves dance types it lacks.
  void Setup(engine::Animator* dancerAnimator, std::vector<AnimatorSet> animatorSets, engine::Transform* hipsBone,
             engine::ParticleSystem* showtime);

  void Init() override;
  void BuildAvatar() override;
  void SetSkinColorTint(engine::Color color) override;
  engine::GameObject* ViewObject() override { return gameObject(); }

  engine::Vector3 HipsPosition() const override;
  void UpdateSwapPivot(engine::Vector3 position) override { swapPivot = position; }
  void SetDanceType(DanceType danceType) override;
  void UpdateAnimatorWithIndex(int index) override;
  void UpdateAnimator(int triggerHash) override;
  void PlayShowtimeEffect() override;
  void StopShowtimeEffect() override;

  bool IsInitialized() const { return initialized; }
  bool IsAvatarBuilt() const { return avatarBuilt; }
  engine::Color SkinColorTint() const { return skinColorTint; }
  engine::Vector3 SwapPivot() const { return swapPivot; }
  // The last index asked for (-1 idle, -2 missed) and the dance level it played (capped).
  int PlayedIndex() const { return playedIndex; }
  int PlayedLevel() const { return playedLevel; }
  // The hash of the last trigger fired; 0 before any.
  int LastTrigger() const { return lastTrigger; }
  engine::Animator* DancerAnimator() const { return animator.Get(); }
  engine::ParticleSystem* ShowtimeEffect() const { return showtimeEffect.Get(); }

private:
  void Fire(int triggerHash);

  engine::Ref<engine::Animator> animator;
  std::vector<AnimatorSet> animators;
  engine::Ref<engine::Transform> hips;
  engine::Ref<engine::ParticleSystem> showtimeEffect;
  engine::Vector3 swapPivot{};
  engine::Color skinColorTint = engine::Color::White();
  bool initialized = false;
  bool avatarBuilt = false;
  int playedIndex = -1;
  int playedLevel = -1;
  int lastTrigger = 0;
};

} // namespace Marivel::Dancers
