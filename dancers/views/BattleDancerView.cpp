/*
 * Turns dance progress into animator triggers for one dancer in battle. SetDanceType picks the
 * controller, UpdateAnimatorWithIndex maps an index to an idle or dance level, and Fire sends the
 * trigger. The last index, level and trigger are recorded even when no animator can play them.
 * Init and BuildAvatar only set flags.
 */
#include "dancers/views/BattleDancerView.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/helpers/game/DanceProgressHelper.h"

#include <algorithm>

namespace Marivel::Dancers {

using Helpers::DanceProgressHelper;

void BattleDancerView::Setup(engine::Animator* dancerAnimator, std::vector<AnimatorSet> animatorSets,
                             engine::Transform* hipsBone, engine::ParticleSystem* showtime) {
  animator = dancerAnimator;
  animators = std::move(animatorSets);
  hips = hipsBone;
  showtimeEffect = showtime;
  // The first set is a default for an animator that has no controller; one already assigned is
  // kept.
  if (animator && !animators.empty() && animator->RuntimeAnimatorController() == nullptr) {
    animator->SetRuntimeAnimatorController(animators.front().second);
  }
}

void BattleDancerView::Init() { initialized = true; }

void BattleDancerView::BuildAvatar() { avatarBuilt = true; }

void BattleDancerView::SetSkinColorTint(engine::Color color) {
  // All-zero is how the catalog says "no tint".
  skinColorTint = color == engine::Color(0.0f, 0.0f, 0.0f, 0.0f) ? engine::Color::White() : color;
}

engine::Vector3 BattleDancerView::HipsPosition() const {
  // Without a hips bone the view's own position stands in, and the zero vector if it has no
  // transform either.
  if (hips) {
    return hips->Position();
  }
  return transform() != nullptr ? transform()->Position() : engine::Vector3{};
}

void BattleDancerView::SetDanceType(DanceType danceType) {
  if (animators.empty() || !animator) {
    return;
  }
  auto found = std::find_if(animators.begin(), animators.end(),
                            [danceType](const AnimatorSet& set) { return set.first == danceType; });
  // A dance type without a set of its own uses the first set.
  animator->SetRuntimeAnimatorController(found != animators.end() ? found->second : animators.front().second);
}

void BattleDancerView::UpdateAnimatorWithIndex(int index) {
  playedIndex = index;
  // Negative indices mean idling: -2 fires idle level 1, any other, such as -1, fires idle level
  // 0. Both record level -1.
  if (index < 0) {
    playedLevel = -1;
    Fire(DanceProgressHelper::GetIdleLevel(index == -2 ? 1 : 0));
    return;
  }
  // From the sixth fragment on the dancers keep to the last level.
  playedLevel = std::min(index, DanceProgressHelper::AnimationLevelsCount() - 1);
  if (animator && animator->RuntimeAnimatorController() != nullptr) {
    // A trigger stays set until a transition uses it, so an idle one still waiting could pull the
    // dancer out of the dance just started.
    animator->ResetTrigger(DanceProgressHelper::GetIdleLevel(1));
    animator->SetFloat(DanceProgressHelper::CycleOffset(), 0.0f);
  }
  Fire(DanceProgressHelper::GetLevel(playedLevel));
}

void BattleDancerView::UpdateAnimator(int triggerHash) {
  // Other hashes are dropped without a trace: lastTrigger keeps its value. An accepted one changes
  // lastTrigger but not playedIndex or playedLevel.
  if (DanceProgressHelper::IsLevelEligible(triggerHash)) {
    Fire(triggerHash);
  }
}

void BattleDancerView::PlayShowtimeEffect() {
  if (showtimeEffect) {
    showtimeEffect->Play(engine::WithChildren::Yes);
  }
}

void BattleDancerView::StopShowtimeEffect() {
  if (showtimeEffect) {
    showtimeEffect->Stop(engine::WithChildren::Yes);
  }
}

void BattleDancerView::Fire(int triggerHash) {
  lastTrigger = triggerHash;
  // Without a controller there are no parameters to set, so the trigger is only recorded and is
  // not replayed when a controller arrives.
  if (animator && animator->RuntimeAnimatorController() != nullptr) {
    animator->SetTrigger(triggerHash);
  }
}

} // namespace Marivel::Dancers
