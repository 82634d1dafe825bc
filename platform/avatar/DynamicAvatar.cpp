/*
 * Assembles a bone hierarchy for a race, poses it each frame from the clip of the animator's
 * current state and keeps the renderer's box around it. The race and slot setters store the choice
 * and mark the body dirty; LateUpdate rebuilds a dirty body before posing it, but the first build
 * has to come from a BuildCharacter call. BuildCharacter fills `rest` and `bones`, which ApplyPose
 * and UpdateBounds read, so those two run after the skeleton is in place. The last pose stays in
 * `pose`, which lets a rebuild restore it and a state change blend from it.
 */
#include "platform/avatar/DynamicAvatar.h"

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "platform/avatar/RecipeLibrary.h"

#include <algorithm>

namespace platform::avatar {
namespace {

constexpr const char* FALLBACK_RACE = "HumanMale";

std::vector<DynamicAvatar*>& Registry() {
  static std::vector<DynamicAvatar*> avatars;
  return avatars;
}

// Where each bone sits on its parent at rest: standing, arms down, facing the viewer. The body's
// left is on the viewer's right (+x).
std::array<engine::Vector3, HUMAN_BONE_COUNT> RestPositions(const AvatarRace& race) {
  std::array<engine::Vector3, HUMAN_BONE_COUNT> at{};
  // The hips stand as high as the whole leg chain is long, so the toes rest at y = 0. With the
  // default proportions that is 0.05 + 0.45 + 0.43 + 0.07 = 1.00, which the drops of upper leg,
  // lower leg, foot and toes below use up exactly. The 0.05 here must match the upper leg's
  // offset.
  const float legs = 0.05f + race.upperLegLength + race.lowerLegLength + race.footHeight;
  at[Index(HumanBone::Hips)] = {0.0f, legs, 0.0f};
  at[Index(HumanBone::Spine)] = {0.0f, 0.04f, 0.0f};
  at[Index(HumanBone::Chest)] = {0.0f, race.spineLength, 0.0f};
  at[Index(HumanBone::Neck)] = {0.0f, race.chestLength, 0.0f};
  at[Index(HumanBone::Head)] = {0.0f, race.neckLength, 0.0f};
  for (const float side : {1.0f, -1.0f}) {
    const bool left = side > 0.0f;
    // The left bones name both sides: on the second pass MirrorOf turns each into its right twin,
    // while `side` flips the x offsets.
    auto bone = [left](HumanBone leftBone) { return Index(left ? leftBone : MirrorOf(leftBone)); };
    at[bone(HumanBone::LeftUpperArm)] = {side * race.shoulderHalfWidth, race.chestLength - 0.03f, 0.0f};
    at[bone(HumanBone::LeftLowerArm)] = {0.0f, -race.upperArmLength, 0.0f};
    at[bone(HumanBone::LeftHand)] = {0.0f, -race.lowerArmLength, 0.0f};
    at[bone(HumanBone::LeftMiddleProximal)] = {0.0f, -race.handLength * 0.55f, 0.0f};
    at[bone(HumanBone::LeftUpperLeg)] = {side * race.hipHalfWidth, -0.05f, 0.0f};
    at[bone(HumanBone::LeftLowerLeg)] = {0.0f, -race.upperLegLength, 0.0f};
    at[bone(HumanBone::LeftFoot)] = {0.0f, -race.lowerLegLength, 0.0f};
    at[bone(HumanBone::LeftToes)] = {side * 0.03f, -race.footHeight, 0.12f};
  }
  return at;
}

} // namespace

DynamicAvatar::DynamicAvatar() { Registry().push_back(this); }

// All() hands out raw pointers, so an avatar must leave the list before its memory goes; remove
// and erase keep the others in creation order.
DynamicAvatar::~DynamicAvatar() {
  auto& avatars = Registry();
  avatars.erase(std::remove(avatars.begin(), avatars.end(), this), avatars.end());
}

const std::vector<DynamicAvatar*>& DynamicAvatar::All() { return Registry(); }

void DynamicAvatar::ChangeRace(std::string race) {
  // Naming the race already worn costs no rebuild.
  if (race != raceName) {
    raceName = std::move(race);
    dirty = true;
  }
}

const AvatarRace* DynamicAvatar::Race() const { return AvatarRaces::Find(raceName); }

bool DynamicAvatar::SetSlot(std::string_view recipeName) {
  const AvatarRecipe* recipe = RecipeLibrary::Find(recipeName);
  if (recipe == nullptr) {
    engine::Debug::LogWarning("Unknown avatar recipe " + std::string(recipeName), this);
    return false;
  }
  SetSlot(*recipe);
  return true;
}

void DynamicAvatar::SetSlot(const AvatarRecipe& recipe) {
  // The slot holds its own copy, so the dress survives a reload of the recipe library. A recipe
  // replaces whatever its slot held before.
  slots[static_cast<std::size_t>(recipe.slot)] = recipe;
  dirty = true;
}

void DynamicAvatar::ClearSlot(WardrobeSlot slot) {
  slots[static_cast<std::size_t>(slot)].reset();
  dirty = true;
}

void DynamicAvatar::ClearSlots() {
  for (auto& slot : slots) {
    slot.reset();
  }
  dirty = true;
}

const AvatarRecipe* DynamicAvatar::Slot(WardrobeSlot slot) const {
  const auto& entry = slots[static_cast<std::size_t>(slot)];
  return entry ? &*entry : nullptr;
}

// Names the library doesn't know are skipped silently, and a recipe already listed for the race is
// not repeated; comparing pointers is enough because both lookups point into the same library. The
// pointers hold until the library is reloaded or reset.
std::vector<const AvatarRecipe*> DynamicAvatar::AvailableRecipes() const {
  std::vector<const AvatarRecipe*> result = RecipeLibrary::ForRace(raceName);
  for (const std::string& name : additionalRecipes) {
    const AvatarRecipe* recipe = RecipeLibrary::Find(name);
    if (recipe != nullptr && std::find(result.begin(), result.end(), recipe) == result.end()) {
      result.push_back(recipe);
    }
  }
  return result;
}

// Changing a colour leaves ColorVersion as it is; UpdateColors or a build raises it, so several
// colours can be set and then applied together.
void DynamicAvatar::SetColor(const std::string& name, engine::Color color) { colors[name] = color; }

std::optional<engine::Color> DynamicAvatar::GetColor(std::string_view name) const {
  const auto found = colors.find(name);
  return found != colors.end() ? std::optional<engine::Color>(found->second) : std::nullopt;
}

// Every bone hangs below the hips, which are the skeleton root, so destroying that one object
// takes the whole rig.
void DynamicAvatar::DestroySkeleton() {
  if (skeletonRoot) {
    engine::Object::Destroy(skeletonRoot.Get());
  }
  skeletonRoot.Reset();
  for (auto& bone : bones) {
    bone.Reset();
  }
}

void DynamicAvatar::BuildCharacter() {
  const AvatarRace* race = Race();
  if (race == nullptr) {
    engine::Debug::LogWarning("Avatar race \"" + raceName + "\" is unknown; built as " + FALLBACK_RACE, this);
    race = AvatarRaces::Find(FALLBACK_RACE);
  }
  // Cleared before the signals at the end are raised, so a listener that changes the race or a
  // slot marks the body dirty again and gets another rebuild.
  dirty = false;
  if (race == nullptr || gameObject() == nullptr) {
    DestroySkeleton();
    return;
  }
  rest = RestPositions(*race);
  // The bones the new body shares with the old one are kept, with what hangs on them (effects,
  // name plates, trigger boxes); the others go. A rig that lacks a bone also lacks what hangs
  // below it.
  std::array<engine::GameObject*, HUMAN_BONE_COUNT> made{};
  for (std::size_t i = 0; i < HUMAN_BONE_COUNT; ++i) {
    const auto bone = static_cast<HumanBone>(i);
    const auto parent = ParentOf(bone);
    // Bones are visited parents first, so `made` already holds this build's parent. A null there
    // means the parent was left out, and its children are then left out in turn.
    engine::GameObject* parentObject = parent ? made[Index(*parent)] : gameObject();
    engine::Transform* kept = bones[i].Get();
    // A bone is reused only while it hangs on the very object its parent has in this build. When
    // the parent had to be made anew, its old children fail this test and are made anew too, so
    // the new rig never mixes in bones of a discarded branch.
    const bool keep = kept != nullptr && !kept->gameObject()->IsDestroyPending() && parentObject != nullptr &&
                      kept->ParentTransform() == parentObject->transform();
    if (kept != nullptr && !keep) {
      engine::Object::Destroy(kept->gameObject());
    }
    bones[i].Reset();
    if (!race->HasBone(bone) || parentObject == nullptr) {
      continue;
    }
    engine::GameObject* object =
        keep ? kept->gameObject() : engine::GameObject::Create(std::string(BoneName(bone)), parentObject);
    // Reused bones are moved as well, since the new race may have other proportions.
    object->transform()->SetLocalPosition(rest[i]);
    made[i] = object;
    bones[i] = object->transform();
  }
  skeletonRoot = made[Index(HumanBone::Hips)];
  if (!renderer) {
    renderer = gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
    if (!renderer) {
      renderer = gameObject()->AddComponent<engine::SkinnedMeshRenderer>();
    }
  }
  // New bones start without rotation and reused ones were just put back to rest, so the current
  // pose is applied again; the bounds come after it because they read the posed positions.
  ApplyPose(pose);
  UpdateBounds();
  ++buildCount;
  ++colorVersion;
  if (buildCount == 1) {
    CharacterCreated.Invoke();
  }
  CharacterUpdated.Invoke();
}

engine::Transform* DynamicAvatar::Bone(HumanBone bone) const { return bones[Index(bone)].Get(); }

void DynamicAvatar::SetAnimator(engine::Animator* value) { animator = value; }

void DynamicAvatar::AddClips(std::shared_ptr<const AvatarClipLibrary> library) {
  if (library != nullptr) {
    clipLibraries.push_back(std::move(library));
  }
}

const AvatarClip* DynamicAvatar::FindClip(std::string_view clipName) const {
  // Libraries are asked in the order they were added, so the first one holding the name wins.
  for (const auto& library : clipLibraries) {
    if (const AvatarClip* clip = library->Find(clipName)) {
      return clip;
    }
  }
  return nullptr;
}

void DynamicAvatar::ApplyPose(const AvatarPose& value) {
  pose = value;
  for (std::size_t i = 0; i < HUMAN_BONE_COUNT; ++i) {
    engine::Transform* bone = bones[i].Get();
    if (bone == nullptr) {
      continue;
    }
    bone->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, pose.angles[i]));
    if (i == Index(HumanBone::Hips)) {
      // The offset is added to the rest position, not to the current one, so repeated calls don't
      // accumulate: a rest height of 1.00 with an offset of -0.10 gives 0.90 every time.
      bone->SetLocalPosition(rest[i] + pose.hipsOffset);
    }
  }
}

void DynamicAvatar::UpdatePose(float deltaSeconds) {
  engine::Animator* playing = animator.Get();
  if (playing == nullptr || playing->RuntimeAnimatorController() == nullptr) {
    return;
  }
  // Returning here leaves `shownState` and `blendLeft` alone, so a state entered while the body
  // was not updated is noticed, and blended into, once updates resume.
  if (const engine::SkinnedMeshRenderer* skin = renderer.Get(); skin != nullptr && !skin->ShouldUpdate()) {
    // The pose stays; the box still follows the body where it is moved.
    UpdateBounds();
    return;
  }
  const engine::AnimatorStateInfo info = playing->GetCurrentAnimatorStateInfo();
  const engine::AnimatorState* state = playing->RuntimeAnimatorController()->FindState(info.shortNameHash);
  const AvatarClip* clip = state != nullptr && state->clip != nullptr ? FindClip(state->clip->name) : nullptr;
  if (clip == nullptr) {
    return;
  }
  if (info.shortNameHash != shownState) {
    // A new state: ease from wherever the body is now.
    blendFrom = pose;
    // A `shownState` of 0 means no clip has been shown yet; the first one is then taken at once
    // instead of easing in from the default pose.
    blendLeft = shownState != 0 ? BLEND_SECONDS : 0.0f;
    shownState = info.shortNameHash;
  }
  float cycle = info.normalizedTime;
  if (!clip->CycleOffsetParameter().empty()) {
    const int hash = engine::Animator::StringToHash(clip->CycleOffsetParameter());
    if (playing->HasParameter(hash)) {
      cycle += playing->GetFloat(hash);
    }
  }
  mirrored = false;
  if (!clip->MirrorParameter().empty()) {
    const int hash = engine::Animator::StringToHash(clip->MirrorParameter());
    mirrored = playing->HasParameter(hash) && playing->GetBool(hash);
  }
  AvatarPose target = clip->Sample(cycle);
  // Mirroring comes before blending because `blendFrom` was captured as shown, with any mirroring
  // already in it.
  if (mirrored) {
    target = target.Mirrored();
  }
  if (blendLeft > 0.0f) {
    blendLeft = std::max(0.0f, blendLeft - deltaSeconds);
    // The weight grows from 0 to 1 as the time left runs out. With 0.2 s to go and a frame of 0.05
    // s, 0.15 s remain and the target counts 1 - 0.15 / 0.2 = 0.25; a frame longer than the rest
    // is clamped and lands on the target.
    target = AvatarPose::Lerp(blendFrom, target, 1.0f - blendLeft / BLEND_SECONDS);
  }
  ApplyPose(target);
  UpdateBounds();
}

void DynamicAvatar::UpdateBounds() {
  engine::SkinnedMeshRenderer* skin = renderer.Get();
  if (skin == nullptr) {
    return;
  }
  bool any = false;
  engine::Vector3 low{};
  engine::Vector3 high{};
  for (const auto& bone : bones) {
    if (!bone) {
      continue;
    }
    const engine::Vector3 at = bone->Position();
    // The first bone sets both corners; starting from the zero vector instead would stretch the
    // box to the world origin. A body without bones gets an empty box there.
    low = any ? engine::Vector3{std::min(low.x, at.x), std::min(low.y, at.y), std::min(low.z, at.z)} : at;
    high = any ? engine::Vector3{std::max(high.x, at.x), std::max(high.y, at.y), std::max(high.z, at.z)} : at;
    any = true;
  }
  skin->SetBounds(low, high);
}

void DynamicAvatar::SetFrame(engine::RectTransform* rect, float horizontal) {
  frame = rect;
  frameHorizontal = horizontal;
}

void DynamicAvatar::LateUpdate() {
  // A body that was never built stays unbuilt here, however often it is marked dirty.
  if (dirty && IsBuilt()) {
    BuildCharacter();
  }
  UpdatePose(engine::Time::DeltaTime());
}

void DynamicAvatar::OnDestroy() {
  // The skeleton goes with the object; only the references are dropped here.
  skeletonRoot.Reset();
  for (auto& bone : bones) {
    bone.Reset();
  }
}

} // namespace platform::avatar
