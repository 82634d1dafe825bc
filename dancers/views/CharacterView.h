#pragma once

#include "dancers/effects/CharacterEffectData.h"
#include "dancers/views/BaseCharacterView.h"
#include "dancers/views/ICharacterDanceView.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Animator;
class AnimatorController;
} // namespace engine

namespace Marivel::Dancers {

// The animator set a dancer plays for one dance type.
struct DanceTypeAnimatorPair {
  DanceType danceType = DanceType::RockNRoll;
  std::shared_ptr<engine::AnimatorController> controller;

  DanceType DanceTypeOf() const { return danceType; }
  const std::shared_ptr<engine::AnimatorController>& Controller() const { return controller; }
};

// A dancer on the battle stage: plays the fragments, idles and reactions its dance controller asks
// for, swaps animator sets by dance type, mirrors its idle and fragment when the pair has changed
// sides, and carries the Showtime particle effect.
class CharacterView : public BaseCharacterView, public ICharacterDanceView {
public:
  void SetupStage(engine::Animator* dancerAnimator, std::vector<DanceTypeAnimatorPair> animatorSets,
                  CharacterEffectData showtime);

  // The battle's forms: set-up, then the body's build and its tint.
  void Init() override;
  using BaseCharacterView::Init;
  void BuildAvatar() override;
  void SetSkinColorTint(engine::Color color) override { BaseCharacterView::SetSkinColorTint(color); }
  engine::GameObject* ViewObject() override { return gameObject(); }

  engine::Vector3 HipsPosition() const override;
  void UpdateSwapPivot(engine::Vector3 position) override { swapPivot = position; }
  void SetDanceType(DanceType danceType) override;
  void UpdateAnimatorWithIndex(int index) override;
  void UpdateAnimator(int triggerHash) override;
  void PlayShowtimeEffect() override;
  void StopShowtimeEffect() override;
  // Whether the hips have crossed the pivot since the last look (the sign is stored).
  bool MirrorNeeded();

  engine::Vector3 SwapPivot() const { return swapPivot; }
  engine::Animator* DancerAnimator() const { return animator.Get(); }
  Effects::CharacterEffectHolder* ShowtimeHolder() const { return effectHolder.Get(); }
  // The last index asked for (-1 idle, -2 missed), the dance level it played (capped) and the hash
  // of the last trigger fired (0 before any): a headless battle can be followed by these.
  int PlayedIndex() const { return playedIndex; }
  int PlayedLevel() const { return playedLevel; }
  int LastTrigger() const { return lastTrigger; }

protected:
  void OnCharacterCreated() override;
  void Update() override;

private:
  std::int16_t RelativePositionSign() const;
  void Fire(int triggerHash);

  engine::Ref<engine::Animator> animator;
  std::vector<DanceTypeAnimatorPair> animators;
  CharacterEffectData effect;
  engine::Ref<engine::Transform> hipsBoneTransform;
  engine::Ref<Effects::CharacterEffectHolder> effectHolder;
  engine::Vector3 swapPivot{};
  std::int16_t lastPositionSign = 1;
  bool lastMirrorNeeded = false;
  int playedIndex = -1;
  int playedLevel = -1;
  int lastTrigger = 0;
  // A reaction asked for during a fragment: not played yet, playing, or none.
  enum class Reaction { None, Asked, Playing };
  Reaction reactionState = Reaction::None;
};

} // namespace Marivel::Dancers
