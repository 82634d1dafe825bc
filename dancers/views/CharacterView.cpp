/*
 * Turns a dance controller's indexes and trigger hashes into animator triggers for one stage
 * dancer, and records them even when no animator can play them. Once the body exists, its hips are
 * measured against the swap pivot; an idle request that finds them on the other side flips the
 * idle's mirroring, and the next fragment then flips its own. A reaction that interrupts a
 * fragment is followed frame by frame until the fragment can be started again. SetupStage has to
 * come before the body is created, because the effect holder is made from its data then.
 */
#include "dancers/views/CharacterView.h"

#include "dancers/effects/CharacterEffectHolder.h"
#include "dancers/views/RendererChecker.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/helpers/game/DanceProgressHelper.h"
#include "platform/avatar/DynamicAvatar.h"

#include <algorithm>

namespace Marivel::Dancers {

using Helpers::DanceProgressHelper;
using platform::avatar::HumanBone;

void CharacterView::SetupStage(engine::Animator* dancerAnimator, std::vector<DanceTypeAnimatorPair> animatorSets,
                               CharacterEffectData showtime) {
  animator = dancerAnimator;
  animators = std::move(animatorSets);
  effect = std::move(showtime);
  // An animator that already has a controller keeps it; otherwise the first set goes on, so
  // triggers can work before a dance type is chosen.
  if (animator && !animators.empty() && animator->RuntimeAnimatorController() == nullptr) {
    animator->SetRuntimeAnimatorController(animators.front().controller);
  }
}

void CharacterView::Init() { BaseCharacterView::Init(); }

void CharacterView::BuildAvatar() {
  if (platform::avatar::DynamicAvatar* body = Avatar()) {
    body->BuildCharacter();
  }
}

void CharacterView::OnCharacterCreated() {
  BaseCharacterView::OnCharacterCreated();
  platform::avatar::DynamicAvatar* body = Avatar();
  hipsBoneTransform = body != nullptr ? body->Bone(HumanBone::Hips) : nullptr;
  if (!hipsBoneTransform) {
    engine::Debug::LogError("No hips bone was found!", this);
  }
  swapPivot = transform()->Position();
  // Needs both the hips and the pivot set above; measured earlier, it could make the first idle
  // report a crossing that never happened.
  lastPositionSign = RelativePositionSign();
  effectHolder = AddEffect(effect, Autoplay::No);
  // Dancers the camera has left keep dancing, so they are in step when it comes back.
  std::vector<engine::SkinnedMeshRenderer*> renderers;
  gameObject()->GetComponentsInChildren(renderers, engine::IncludeInactive::Yes);
  for (engine::SkinnedMeshRenderer* renderer : renderers) {
    if (renderer->gameObject()->GetComponent<RendererChecker>() == nullptr) {
      renderer->gameObject()->AddComponent<RendererChecker>();
    }
  }
}

engine::Vector3 CharacterView::HipsPosition() const {
  if (hipsBoneTransform) {
    return hipsBoneTransform->Position();
  }
  return transform() != nullptr ? transform()->Position() : engine::Vector3{};
}

std::int16_t CharacterView::RelativePositionSign() const {
  if (!hipsBoneTransform) {
    return lastPositionSign;
  }
  // Exactly on the pivot counts as 1: with the pivot's x at 2.0, hips at 2.0 give 1 and hips at
  // 1.5 give -1.
  return hipsBoneTransform->Position().x - swapPivot.x >= 0.0f ? 1 : -1;
}

bool CharacterView::MirrorNeeded() {
  // Without hips there is no side to cross: such a dancer never mirrors.
  if (!hipsBoneTransform) {
    return false;
  }
  const std::int16_t sign = RelativePositionSign();
  // Asking uses the crossing up: a move from 1 to -1 returns true once, and a second call on the
  // same side returns false.
  const bool crossed = lastPositionSign == -sign;
  lastPositionSign = sign;
  return crossed;
}

void CharacterView::SetDanceType(DanceType danceType) {
  if (animators.empty() || !animator) {
    return;
  }
  const auto found = std::find_if(animators.begin(), animators.end(), [danceType](const DanceTypeAnimatorPair& pair) {
    return pair.danceType == danceType;
  });
  animator->SetRuntimeAnimatorController(found != animators.end() ? found->controller : animators.front().controller);
}

void CharacterView::UpdateAnimatorWithIndex(int index) {
  playedIndex = index;
  reactionState = Reaction::None;
  const bool hasController = animator && animator->RuntimeAnimatorController() != nullptr;
  if (index < 0) {
    playedLevel = -1;
    if (MirrorNeeded()) {
      // Sides are compared only on idle requests, so the flag carries the crossing over to the
      // next fragment.
      lastMirrorNeeded = true;
      if (hasController) {
        animator->SetBool(DanceProgressHelper::MirrorIdleParameter(),
                          !animator->GetBool(DanceProgressHelper::MirrorIdleParameter()));
      }
    }
    Fire(DanceProgressHelper::GetIdleLevel(index == -2 ? 1 : 0));
    return;
  }
  // From the sixth fragment on the dancers keep to the last level.
  playedLevel = std::min(index, DanceProgressHelper::AnimationLevelsCount() - 1);
  float offset = 0.0f;
  // The flag is spent on one fragment, with or without a controller. A flip to mirrored sends an
  // offset of 0.5, a flip back sends 0.
  if (lastMirrorNeeded) {
    lastMirrorNeeded = false;
    if (hasController) {
      const bool mirrored = !animator->GetBool(DanceProgressHelper::MirrorFragmentParameter());
      animator->SetBool(DanceProgressHelper::MirrorFragmentParameter(), mirrored);
      offset = mirrored ? 0.5f : 0.0f;
    }
  }
  if (hasController) {
    // A missed trigger that is still waiting could pull the dancer out of the fragment asked for
    // now.
    animator->ResetTrigger(DanceProgressHelper::GetIdleLevel(1));
    animator->SetFloat(DanceProgressHelper::CycleOffset(), offset);
  }
  Fire(DanceProgressHelper::GetLevel(playedLevel));
}

void CharacterView::UpdateAnimator(int triggerHash) {
  if (!DanceProgressHelper::IsLevelEligible(triggerHash)) {
    return;
  }
  const auto& reactions = DanceProgressHelper::ReactionLevels();
  const bool reaction = std::find(reactions.begin(), reactions.end(), triggerHash) != reactions.end();
  // Only a reaction over a fragment needs following; one asked for during an idle can simply end
  // in the idle.
  reactionState = reaction && playedIndex >= 0 ? Reaction::Asked : Reaction::None;
  Fire(triggerHash);
}

void CharacterView::Update() {
  // A reaction in the middle of a fragment hands back to the idle; the fragment goes on after it.
  engine::Animator* playing = animator.Get();
  if (reactionState == Reaction::None || playing == nullptr || playing->RuntimeAnimatorController() == nullptr ||
      playing->IsInTransition()) {
    return;
  }
  const engine::AnimatorStateInfo state = playing->GetCurrentAnimatorStateInfo();
  // Waits until the reaction's state is really entered; otherwise an Idle seen before it began
  // would pass for its end and restart the fragment too early. With level 3 playing and joy asked
  // for, the steps are Asked, Playing once in Joy, then None in Idle, where GetLevel(3) is set
  // again.
  if (reactionState == Reaction::Asked &&
      (state.IsName("Joy") || state.IsName("Sadness") || state.IsName("PreMatch"))) {
    reactionState = Reaction::Playing;
  } else if (reactionState == Reaction::Playing && state.IsName("Idle")) {
    reactionState = Reaction::None;
    if (playedIndex >= 0) {
      // Set directly and not through Fire, so the last trigger recorded is still the reaction.
      playing->SetTrigger(DanceProgressHelper::GetLevel(playedLevel));
    }
  }
}

void CharacterView::PlayShowtimeEffect() {
  if (effectHolder && effectHolder->EffectParticleSystem() != nullptr) {
    effectHolder->EffectParticleSystem()->Play(engine::WithChildren::Yes);
  }
}

void CharacterView::StopShowtimeEffect() {
  if (effectHolder && effectHolder->EffectParticleSystem() != nullptr) {
    effectHolder->EffectParticleSystem()->Stop(engine::WithChildren::Yes);
  }
}

void CharacterView::Fire(int triggerHash) {
  lastTrigger = triggerHash;
  if (animator && animator->RuntimeAnimatorController() != nullptr) {
    animator->SetTrigger(triggerHash);
  }
}

} // namespace Marivel::Dancers
