/*
 * Checks how an avatar builds its skeleton from a race, wears recipes, takes colours and follows
 * an animator. The fixture loads a small recipe library and creates a female avatar that is not
 * built yet; bones exist only after BuildCharacter. Later wardrobe changes mark the avatar for a
 * rebuild, which the next engine tick carries out, while colour changes are applied without one.
 * For poses, the animator supplies the state, time and parameters, and a clip of the same name in
 * the avatar's library supplies the joint angles.
 */
#include "platform/avatar/DynamicAvatar.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "platform/avatar/RecipeLibrary.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::avatar;

// The secondary colour of the crop top has eight digits, the last two being alpha: 0x80 is 128, so
// the test expects 128/255.
constexpr const char* RECIPES = R"({
  "recipes": [
    {"name": "Bob", "race": "HumanFemale", "slot": "Hair", "style": "bob", "primary": "#201018"},
    {"name": "Crop Top", "race": "HumanFemale", "slot": "Chest", "style": "crop", "primary": "#ff3dd8", "secondary": "#40e0ff80"},
    {"name": "Leather Jacket", "race": "HumanMale", "slot": "Chest", "style": "jacket", "primary": "#222222"},
    {"name": "Cap", "race": "HumanMale", "slot": "Crown", "style": "cap"}
  ],
  "dancers": {"Dancers/Mira": {"race": "HumanFemale", "recipes": ["Bob", "Crop Top"], "colors": {"HairColor": "#ff0000"}}}
})";

class DynamicAvatarTest : public testing::Test {
protected:
  void SetUp() override {
    // The library is static, so loading it here gives each test the same recipes. It must precede
    // anything that looks a recipe up by name.
    ASSERT_TRUE(RecipeLibrary::LoadFrom(RECIPES));
    object = engine::GameObject::Create("Dancer");
    avatar = object->AddComponent<DynamicAvatar>();
    avatar->ChangeRace("HumanFemale");
    // The handlers are attached before the first build, so that build is counted too.
    avatar->CharacterCreated.Add([this] { ++created; });
    avatar->CharacterUpdated.Add([this] { ++updated; });
  }

  engine::GameObject* object = nullptr;
  DynamicAvatar* avatar = nullptr;
  int created = 0;
  int updated = 0;
};

TEST_F(DynamicAvatarTest, BuildsANamedSkeletonStandingOnItsFeet) {
  EXPECT_EQ(avatar->Bone(HumanBone::Head), nullptr);
  avatar->BuildCharacter();
  for (const char* name : {"Hips", "Head", "LeftMiddleProximal", "RightMiddleProximal", "LeftToes", "RightToes"}) {
    SCOPED_TRACE(name);
    const auto bone = BoneFromName(name);
    ASSERT_TRUE(bone.has_value());
    ASSERT_NE(avatar->Bone(*bone), nullptr);
    EXPECT_EQ(avatar->Bone(*bone)->gameObject()->GetName(), name);
  }
  // Kept as a number, since the same avatar is later rebuilt with another race and compared with
  // it.
  const float head = avatar->Bone(HumanBone::Head)->Position().y;
  EXPECT_GT(head, avatar->Bone(HumanBone::Hips)->Position().y);
  EXPECT_NEAR(avatar->Bone(HumanBone::LeftToes)->Position().y, 0.0f, 0.02f);
  // The body's left is on the viewer's right.
  EXPECT_GT(avatar->Bone(HumanBone::LeftHand)->Position().x, 0.0f);
  EXPECT_LT(avatar->Bone(HumanBone::RightHand)->Position().x, 0.0f);
  // Raising the left arm sideways takes the hand up and out.
  AvatarPose pose;
  pose.angles[Index(HumanBone::LeftUpperArm)] = 90.0f;
  // Applying a pose moves the bones at once; no tick is needed before the hand position is read.
  avatar->ApplyPose(pose);
  EXPECT_GT(avatar->Bone(HumanBone::LeftHand)->Position().x, 0.4f);
  // A male body is taller.
  avatar->ChangeRace("HumanMale");
  avatar->BuildCharacter();
  EXPECT_GT(avatar->Bone(HumanBone::Head)->Position().y, head);
}

TEST_F(DynamicAvatarTest, ARigWithoutAHeadHasNoHeadBone) {
  AvatarRace headless = *AvatarRaces::Find("HumanMale");
  headless.name = "Headless";
  // Only the neck is removed. The head hangs from it and goes missing as well, while the arms are
  // still built.
  headless.bones.reset(Index(HumanBone::Neck));
  // Registered under its own name before the race is chosen by that name, so the male race it was
  // copied from stays as it was.
  AvatarRaces::Register(headless);
  avatar->ChangeRace("Headless");
  avatar->BuildCharacter();
  EXPECT_EQ(avatar->Bone(HumanBone::Neck), nullptr);
  EXPECT_EQ(avatar->Bone(HumanBone::Head), nullptr);
  EXPECT_NE(avatar->Bone(HumanBone::LeftHand), nullptr);
}

TEST_F(DynamicAvatarTest, ChangesRebuildBeforeTheFrameIsDrawnAndColoursOnlyRecolour) {
  avatar->BuildCharacter();
  EXPECT_EQ(created, 1);
  EXPECT_EQ(updated, 1);
  engine::Transform* oldHead = avatar->Bone(HumanBone::Head);

  EXPECT_TRUE(avatar->SetSlot("Crop Top"));
  // An unknown recipe is refused with false and does not undo the change before it.
  EXPECT_FALSE(avatar->SetSlot("Top Hat"));
  EXPECT_TRUE(avatar->NeedsRebuild());
  // Setting a slot only marks the avatar; this tick does the rebuild.
  engine::Engine::Tick(1.0f / 60.0f);
  EXPECT_FALSE(avatar->NeedsRebuild());
  // The created event belongs to the first build alone, while the updated event comes with each
  // build, so the counts part here at 1 and 2.
  EXPECT_EQ(created, 1);
  EXPECT_EQ(updated, 2);
  // The same bones, so what hangs on them (effects, the name plate) stays.
  EXPECT_EQ(avatar->Bone(HumanBone::Head), oldHead);
  EXPECT_EQ(avatar->BuildCount(), 2);
  ASSERT_NE(avatar->Slot(WardrobeSlot::Chest), nullptr);
  EXPECT_EQ(avatar->Slot(WardrobeSlot::Chest)->style, "crop");
  EXPECT_FLOAT_EQ(avatar->Slot(WardrobeSlot::Chest)->secondary.a, 128.0f / 255.0f);

  const int colours = avatar->ColorVersion();
  avatar->SetColor(DynamicAvatar::SKIN_COLOR, engine::Color(0.5f, 0.4f, 0.3f, 1.0f));
  avatar->UpdateColors();
  engine::Engine::Tick(1.0f / 60.0f);
  // Still 2 after the tick: the colour raised the colour version but caused no rebuild.
  EXPECT_EQ(updated, 2);
  EXPECT_GT(avatar->ColorVersion(), colours);
  EXPECT_FLOAT_EQ(avatar->GetColor(DynamicAvatar::SKIN_COLOR)->r, 0.5f);
  // A colour that was never set reads as empty rather than as some default.
  EXPECT_FALSE(avatar->GetColor(DynamicAvatar::HAIR_COLOR).has_value());
}

TEST_F(DynamicAvatarTest, RecipesAndLooksComeFromTheLibrary) {
  // The recipe with an unknown slot was skipped; the rest are listed by race.
  EXPECT_EQ(RecipeLibrary::Find("Cap"), nullptr);
  // Additional recipes are listed even when made for another race, here a male jacket on a female
  // avatar. The name that is not in the library is left out.
  avatar->SetAdditionalRecipes({"Leather Jacket", "Nothing"});
  std::vector<std::string> names;
  for (const AvatarRecipe* recipe : avatar->AvailableRecipes()) {
    names.push_back(recipe->name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Bob", "Crop Top", "Leather Jacket"}));
  const AvatarSettings* mira = RecipeLibrary::Settings("Dancers/Mira");
  ASSERT_NE(mira, nullptr);
  EXPECT_EQ(mira->race, "HumanFemale");
  EXPECT_FLOAT_EQ(mira->colors.at("HairColor").r, 1.0f);
  EXPECT_EQ(RecipeLibrary::Settings("Dancers/Nobody"), nullptr);
  // A document without a recipes list is rejected.
  EXPECT_FALSE(RecipeLibrary::LoadFrom(R"({"dancers": {}})"));
}

TEST_F(DynamicAvatarTest, PoseFollowsTheAnimatorsClipWithItsMirrorAndCycleOffset) {
  // This clip gives only a name and a length of 2 seconds. The name links it to the library clip
  // below, which holds the keys.
  auto clip = std::make_shared<engine::AnimationClip>(engine::AnimationClip{"T_Level1", 2.0f});
  auto controller = std::make_shared<engine::AnimatorController>("T");
  controller->AddParameter("mirrorFragment", engine::AnimatorControllerParameterType::Bool);
  controller->AddParameter("cycleOffset", engine::AnimatorControllerParameterType::Float);
  controller->AddState("Level1", clip);
  auto* animator = object->AddComponent<engine::Animator>();
  animator->SetRuntimeAnimatorController(controller);

  auto library = std::make_shared<AvatarClipLibrary>();
  AvatarClip dance("T_Level1", 4.0f);
  // Names the animator parameters that this clip reads for mirroring and for its shift within the
  // cycle.
  dance.SetParameters("mirrorFragment", "cycleOffset");
  dance.SetTrack(HumanBone::LeftUpperArm, {{0.0f, 0.0f}, {2.0f, 80.0f}});
  library->Add(dance);
  avatar->AddClips(library);
  avatar->SetAnimator(animator);
  avatar->BuildCharacter();

  // Half a cycle from the offset alone.
  animator->SetFloat("cycleOffset", 0.5f);
  avatar->UpdatePose(0.0f);
  EXPECT_NEAR(avatar->Pose().angles[Index(HumanBone::LeftUpperArm)], 80.0f, 1e-3f);
  animator->SetBool("mirrorFragment", true);
  avatar->UpdatePose(0.0f);
  EXPECT_TRUE(avatar->PoseMirrored());
  // Mirroring swaps the sides and turns the sign: the left arm's 80 becomes -80 on the right, and
  // the left takes the right arm's 0.
  EXPECT_NEAR(avatar->Pose().angles[Index(HumanBone::RightUpperArm)], -80.0f, 1e-3f);
  EXPECT_NEAR(avatar->Pose().angles[Index(HumanBone::LeftUpperArm)], 0.0f, 1e-3f);
}

TEST_F(DynamicAvatarTest, ABodyOffScreenKeepsItsPoseUnlessItUpdatesOffScreen) {
  auto controller = std::make_shared<engine::AnimatorController>("T");
  controller->AddState("Level1", std::make_shared<engine::AnimationClip>(engine::AnimationClip{"T_Level1", 2.0f}));
  auto* animator = object->AddComponent<engine::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  auto library = std::make_shared<AvatarClipLibrary>();
  AvatarClip dance("T_Level1", 4.0f);
  dance.SetTrack(HumanBone::LeftUpperArm, {{0.0f, 0.0f}, {2.0f, 80.0f}});
  library->Add(dance);
  avatar->AddClips(library);
  avatar->SetAnimator(animator);
  avatar->BuildCharacter();
  // The renderer is read after the build and sits on the avatar's own object.
  engine::SkinnedMeshRenderer* skin = avatar->Renderer();
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(object->GetComponent<engine::SkinnedMeshRenderer>(), skin);
  auto arm = [this] { return avatar->Pose().angles[Index(HumanBone::LeftUpperArm)]; };

  // Half a second of a 2-second clip is beat 1, half way up to 80 degrees, so the arm is clearly
  // away from rest.
  engine::Engine::Tick(0.5f);
  const float seen = arm();
  EXPECT_GT(seen, 1.0f);
  // Off screen the arm stays where it was, but the box still follows the body where it goes.
  skin->SetVisible(false);
  object->transform()->SetPosition({5.0f, 0.0f, 0.0f});
  engine::Engine::Tick(0.5f);
  EXPECT_FLOAT_EQ(arm(), seen);
  // The body moved to x = 5, so a box left at the old place would fail this.
  EXPECT_GT(skin->BoundsMin().x, 4.0f);
  EXPECT_GT(skin->BoundsMax().y, avatar->Bone(HumanBone::Head)->Position().y - 1e-3f);
  // Told to update off screen, it dances on.
  skin->SetUpdateWhenOffscreen(true);
  // A quarter second is chosen with care: if the animator's time ran on while hidden, another half
  // second would reach beat 3, where the arm passes the same angle on its way back and the
  // comparison would fail.
  engine::Engine::Tick(0.25f);
  EXPECT_NE(arm(), seen);
}

} // namespace
