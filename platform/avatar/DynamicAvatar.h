#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/math/Color.h"
#include "platform/avatar/AvatarClip.h"
#include "platform/avatar/AvatarPose.h"
#include "platform/avatar/AvatarRace.h"
#include "platform/avatar/AvatarRecipe.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animator;
class RectTransform;
class SkinnedMeshRenderer;
class Transform;
} // namespace engine

namespace platform::avatar {

// A humanoid body assembled from a race and the recipes that dress it, with named shared colours
// ("SkinColorTint", "HairColor", ...). Changing the race or a slot asks for a rebuild, done before
// the frame is drawn (or at once through BuildCharacter); changing a colour only recolours.
// Every build makes the skeleton anew as child objects named after their bones and raises
// CharacterUpdated (CharacterCreated the first time). With an animator and clips it takes its pose
// every frame from the clip the animator's state plays.
class DynamicAvatar : public engine::Component {
public:
  static constexpr const char* SKIN_COLOR = "SkinColorTint";
  static constexpr const char* HAIR_COLOR = "HairColor";
  // Seconds a new state's pose takes to take over from the last one.
  static constexpr float BLEND_SECONDS = 0.2f;

  DynamicAvatar();
  ~DynamicAvatar() override;

  // Every avatar alive, in the order they were made (what the front end draws).
  static const std::vector<DynamicAvatar*>& All();

  void ChangeRace(std::string race);
  const std::string& ActiveRace() const { return raceName; }
  // The active race, or null while it names none the library knows.
  const AvatarRace* Race() const;

  // Dresses a slot with a recipe of the library; false (logged) for an unknown recipe.
  bool SetSlot(std::string_view recipeName);
  void SetSlot(const AvatarRecipe& recipe);
  void ClearSlot(WardrobeSlot slot);
  void ClearSlots();
  const AvatarRecipe* Slot(WardrobeSlot slot) const;
  // Recipes added on top of the race's for this body (the view templates' per-race extras).
  void SetAdditionalRecipes(std::vector<std::string> names) { additionalRecipes = std::move(names); }
  const std::vector<std::string>& AdditionalRecipes() const { return additionalRecipes; }
  // What this body can wear: the library's recipes for the active race, then the additional ones.
  std::vector<const AvatarRecipe*> AvailableRecipes() const;

  void SetColor(const std::string& name, engine::Color color);
  std::optional<engine::Color> GetColor(std::string_view name) const;
  // Applies changed colours without a rebuild.
  void UpdateColors() { ++colorVersion; }
  int ColorVersion() const { return colorVersion; }

  bool NeedsRebuild() const { return dirty; }
  void RequestRebuild() { dirty = true; }
  // Builds the body now (a body without a known race is built as "HumanMale" and logged).
  void BuildCharacter();
  void ForceUpdate() { BuildCharacter(); }
  int BuildCount() const { return buildCount; }
  bool IsBuilt() const { return buildCount > 0; }

  // A bone of the built body; null before the first build or when the race's rig lacks it.
  engine::Transform* Bone(HumanBone bone) const;

  void SetAnimator(engine::Animator* value);
  engine::Animator* GetAnimator() const { return animator.Get(); }
  void AddClips(std::shared_ptr<const AvatarClipLibrary> library);
  const AvatarClip* FindClip(std::string_view clipName) const;
  // Applies a pose to the bones (what the frame update does with the animator's clip).
  void ApplyPose(const AvatarPose& pose);
  const AvatarPose& Pose() const { return pose; }
  // Whether the pose being shown is a mirrored one.
  bool PoseMirrored() const { return mirrored; }
  // Takes the pose from the animator (normally done once a frame, before drawing). A body whose
  // renderer was off screen in the last frame keeps its pose, unless it updates off screen.
  void UpdatePose(float deltaSeconds);
  // The drawn skin of the body (made with the first build, on the avatar's object).
  engine::SkinnedMeshRenderer* Renderer() const { return renderer.Get(); }

  // Shows the body inside a UI rectangle instead of on the stage, standing at `horizontal` of its
  // width (0 left edge, 1 right edge); null puts it back on the stage.
  void SetFrame(engine::RectTransform* rect, float horizontal = 0.5f);
  engine::RectTransform* Frame() const { return frame.Get(); }
  float FrameHorizontal() const { return frameHorizontal; }

  engine::Signal<> CharacterCreated;
  engine::Signal<> CharacterUpdated;

protected:
  void LateUpdate() override;
  void OnDestroy() override;

private:
  void DestroySkeleton();
  // The box round the bones, for the renderer.
  void UpdateBounds();

  std::string raceName;
  std::array<std::optional<AvatarRecipe>, WARDROBE_SLOT_COUNT> slots;
  std::vector<std::string> additionalRecipes;
  std::map<std::string, engine::Color, std::less<>> colors;
  int colorVersion = 0;
  bool dirty = true;
  int buildCount = 0;
  engine::Ref<engine::GameObject> skeletonRoot;
  std::array<engine::Ref<engine::Transform>, HUMAN_BONE_COUNT> bones{};
  std::array<engine::Vector3, HUMAN_BONE_COUNT> rest{};

  engine::Ref<engine::Animator> animator;
  std::vector<std::shared_ptr<const AvatarClipLibrary>> clipLibraries;
  AvatarPose pose;
  AvatarPose blendFrom;
  int shownState = 0;
  float blendLeft = 0.0f;
  bool mirrored = false;
  engine::Ref<engine::SkinnedMeshRenderer> renderer;
  engine::Ref<engine::RectTransform> frame;
  float frameHorizontal = 0.5f;
};

} // namespace platform::avatar
