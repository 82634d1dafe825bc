#include "dancers/views/CharacterView.h"

#include "dancers/effects/CharacterEffectHolder.h"
#include "dancers/views/CharacterStateBehaviour.h"
#include "dancers/views/DancerViewTemplate.h"
#include "dancers/views/RendererChecker.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/helpers/game/DanceProgressHelper.h"
#include "platform/avatar/DynamicAvatar.h"
#include "tests/dancers/DancerTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Marivel;
using Marivel::Dancers::CharacterView;
using Marivel::Dancers::DancerViewTemplate;
using Marivel::Helpers::DanceProgressHelper;
using platform::avatar::AvatarRace;
using platform::avatar::AvatarRaces;
using platform::avatar::HumanBone;

class CharacterViewTest : public testing::Test {
protected:
  void SetUp() override {
    engine::Debug::SetEnabled(true);
    DancerViewTemplate::Register("Dancers/Mira");
    view = Make("Dancers/Mira");
  }

  static CharacterView* Make(const std::string& key) {
    auto* made = engine::TemplateRegistry::Instantiate<CharacterView>(key);
    if (made != nullptr) {
      made->Init();
      made->BuildAvatar();
    }
    return made;
  }

  // Moves the body so that its hips are at x (the view's pivot stays where it was).
  void HipsTo(float x) { view->Avatar()->Bone(HumanBone::Hips)->SetPosition({x, 1.0f, 0.0f}); }

  engine::Animator& Animator() const { return *view->DancerAnimator(); }

  CharacterView* view = nullptr;
};

TEST_F(CharacterViewTest, BuildsADressedBodyAndPlaysLevelsCappedAtTheSixth) {
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->IsInitialized());
  EXPECT_FALSE(view->CurrentlyInitializing());
  EXPECT_EQ(view->Avatar()->ActiveRace(), "HumanFemale");
  EXPECT_NE(view->Avatar()->Slot(platform::avatar::WardrobeSlot::Hair), nullptr);
  EXPECT_NE(view->ShowtimeHolder(), nullptr);

  engine::LogCapture log;
  view->UpdateAnimatorWithIndex(2);
  Marivel::Testing::RunSeconds(0.5f);
  EXPECT_TRUE(Animator().GetCurrentAnimatorStateInfo().IsName("Level3"));
  // The body really dances the level: the pose moved away from rest.
  EXPECT_NE(view->Avatar()->Pose().angles[platform::avatar::Index(HumanBone::LeftUpperArm)], 0.0f);

  struct Case {
    int index;
    int trigger;
  };
  for (const Case c : {Case{0, DanceProgressHelper::GetLevel(0)}, Case{5, DanceProgressHelper::GetLevel(5)},
                       Case{7, DanceProgressHelper::GetLevel(5)}, Case{-1, DanceProgressHelper::GetIdleLevel(0)},
                       Case{-2, DanceProgressHelper::GetIdleLevel(1)}}) {
    SCOPED_TRACE(c.index);
    view->UpdateAnimatorWithIndex(c.index);
    EXPECT_EQ(view->LastTrigger(), c.trigger);
  }
  // Only dance, idle and reaction triggers are fired.
  view->UpdateAnimator(DanceProgressHelper::GetReactionLevel(0));
  view->UpdateAnimator(DanceProgressHelper::CycleOffset());
  view->UpdateAnimator(engine::Animator::StringToHash("dab"));
  EXPECT_EQ(view->LastTrigger(), DanceProgressHelper::GetReactionLevel(0));
  // Every parameter the view sets is declared by the animator sets.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(CharacterViewTest, KeepsDancingOffScreen) {
  ASSERT_NE(view, nullptr);
  engine::SkinnedMeshRenderer* skin = view->Avatar()->Renderer();
  ASSERT_NE(skin, nullptr);
  EXPECT_NE(skin->gameObject()->GetComponent<Dancers::RendererChecker>(), nullptr);
  // The camera has left the dancer and something switched the option off: the next frame puts it
  // back on, so the body goes on taking the poses of its level.
  skin->SetVisible(false);
  skin->SetUpdateWhenOffscreen(false);
  view->UpdateAnimatorWithIndex(2);
  Marivel::Testing::RunSeconds(0.2f);
  EXPECT_TRUE(skin->UpdateWhenOffscreen());
  const auto arm = [this] { return view->Avatar()->Pose().angles[platform::avatar::Index(HumanBone::LeftUpperArm)]; };
  const float before = arm();
  Marivel::Testing::RunSeconds(0.3f);
  EXPECT_NE(arm(), before);
  // A second build of the same body adds no second checker.
  view->Init();
  view->BuildAvatar();
  std::vector<Dancers::RendererChecker*> checkers;
  view->gameObject()->GetComponentsInChildren(checkers);
  EXPECT_EQ(checkers.size(), 1u);
  // Every state of the dancers' animator sets carries the dancers' state behaviour.
  for (const char* state : {"Idle", "Missed", "Level1", "Level6", "Joy", "PreMatch"}) {
    SCOPED_TRACE(state);
    const engine::AnimatorState* found = Animator().RuntimeAnimatorController()->FindState(state);
    ASSERT_NE(found, nullptr);
    ASSERT_EQ(found->behaviours.size(), 1u);
    EXPECT_NE(dynamic_cast<Dancers::CharacterStateBehaviour*>(found->behaviours.front().get()), nullptr);
  }
}

TEST_F(CharacterViewTest, AReactionDuringAFragmentHandsBackToTheFragment) {
  view->SetDanceType(DanceType::HipHop);
  view->UpdateAnimatorWithIndex(1);
  Marivel::Testing::RunSeconds(0.5f);
  view->UpdateAnimator(DanceProgressHelper::GetReactionLevel(0));
  Marivel::Testing::RunSeconds(0.5f);
  EXPECT_TRUE(Animator().GetCurrentAnimatorStateInfo().IsName("Joy"));
  Marivel::Testing::RunSeconds(4.0f);
  EXPECT_TRUE(Animator().GetCurrentAnimatorStateInfo().IsName("Level2"));
  // Out of a fragment a reaction ends in the idle, as asked.
  view->UpdateAnimatorWithIndex(-1);
  Marivel::Testing::RunSeconds(0.5f);
  view->UpdateAnimator(DanceProgressHelper::GetReactionLevel(1));
  Marivel::Testing::RunSeconds(4.5f);
  EXPECT_TRUE(Animator().GetCurrentAnimatorStateInfo().IsName("Idle"));
}

TEST_F(CharacterViewTest, MirrorsOnceTheHipsHaveCrossedThePivot) {
  view->UpdateSwapPivot({0.0f, 0.0f, 0.0f});
  HipsTo(0.5f);
  view->UpdateAnimatorWithIndex(-1);
  view->UpdateAnimatorWithIndex(-1);
  // Two idles on one side toggle nothing.
  EXPECT_FALSE(Animator().GetBool("mirrorIdle"));
  HipsTo(-0.5f);
  view->UpdateAnimatorWithIndex(-1);
  EXPECT_TRUE(Animator().GetBool("mirrorIdle"));
  view->UpdateAnimatorWithIndex(1);
  EXPECT_TRUE(Animator().GetBool("mirrorFragment"));
  EXPECT_FLOAT_EQ(Animator().GetFloat("cycleOffset"), 0.5f);
  view->UpdateAnimatorWithIndex(2);
  EXPECT_TRUE(Animator().GetBool("mirrorFragment"));
  EXPECT_FLOAT_EQ(Animator().GetFloat("cycleOffset"), 0.0f);
  // Crossing back: the fragment's bool turns off again and the offset is 0 by its new value.
  HipsTo(0.5f);
  view->UpdateAnimatorWithIndex(-2);
  EXPECT_FALSE(Animator().GetBool("mirrorIdle"));
  view->UpdateAnimatorWithIndex(3);
  EXPECT_FALSE(Animator().GetBool("mirrorFragment"));
  EXPECT_FLOAT_EQ(Animator().GetFloat("cycleOffset"), 0.0f);
}

TEST_F(CharacterViewTest, TintDanceTypeAndShowtime) {
  struct Case {
    engine::Color given;
    engine::Color kept;
  };
  for (const Case c : {Case{{0, 0, 0, 0}, engine::Color::White()}, Case{{0, 0, 0, 1}, engine::Color::Black()},
                       Case{{0.5f, 0.25f, 0, 1}, {0.5f, 0.25f, 0, 1}}}) {
    view->SetSkinColorTint(c.given);
    EXPECT_EQ(view->SkinColorTint(), c.kept);
    EXPECT_EQ(*view->Avatar()->GetColor(platform::avatar::DynamicAvatar::SKIN_COLOR), c.kept);
  }
  view->SetDanceType(DanceType::Latino);
  EXPECT_EQ(Animator().RuntimeAnimatorController()->Name(), "DancerLatino");

  engine::ParticleSystem* showtime = view->ShowtimeHolder()->EffectParticleSystem();
  ASSERT_NE(showtime, nullptr);
  view->PlayShowtimeEffect();
  EXPECT_TRUE(showtime->IsPlaying());
  view->StopShowtimeEffect();
  EXPECT_FALSE(showtime->IsEmitting());

  // A view whose sets lack the dance type falls back to the first set.
  auto* sparse = engine::GameObject::Create("Sparse")->AddComponent<CharacterView>();
  auto* animator = sparse->gameObject()->AddComponent<engine::Animator>();
  sparse->SetupStage(animator, {{DanceType::HipHop, Animator().RuntimeAnimatorController()}}, {});
  sparse->SetDanceType(DanceType::RockNRoll);
  EXPECT_EQ(animator->RuntimeAnimatorController()->Name(), "DancerLatino");
}

TEST_F(CharacterViewTest, RigsWithoutHeadOrHipsStillFinish) {
  AvatarRace headless = *AvatarRaces::Find("HumanFemale");
  headless.name = "HumanFemale";
  headless.bones.reset(platform::avatar::Index(HumanBone::Head));
  AvatarRaces::Register(headless);
  engine::LogCapture log;
  CharacterView* noHead = Make("Dancers/Mira");
  // Without a head the name plate has nowhere to go, but the view is ready.
  EXPECT_TRUE(noHead->IsInitialized());
  EXPECT_FALSE(noHead->CurrentlyInitializing());

  AvatarRace hipless = headless;
  hipless.bones.reset(platform::avatar::Index(HumanBone::Hips));
  AvatarRaces::Register(hipless);
  CharacterView* noHips = Make("Dancers/Mira");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No hips bone was found!"));
  // No hips: no side to cross, so no mirroring however the view moves.
  noHips->UpdateAnimatorWithIndex(-1);
  noHips->transform()->SetPosition({-3.0f, 0.0f, 0.0f});
  noHips->UpdateSwapPivot({3.0f, 0.0f, 0.0f});
  noHips->UpdateAnimatorWithIndex(-1);
  noHips->UpdateAnimatorWithIndex(0);
  EXPECT_FALSE(noHips->DancerAnimator()->GetBool("mirrorIdle"));
  EXPECT_FALSE(noHips->DancerAnimator()->GetBool("mirrorFragment"));
  EXPECT_FALSE(noHips->MirrorNeeded());
}

} // namespace
