/*
 * Drives a battle dancer view, created from a registered template, through the calls that change
 * what it shows: animation triggers, dance type, skin tint and showtime effect. Triggers are
 * checked through what the view remembers firing, and once through the state the animator reaches
 * after simulated time. The fixture has to register the template before instantiating it by name.
 * One test also sets up a second view by hand, with missing parts, to pin down the fallbacks.
 */
#include "dancers/views/BattleDancerView.h"

#include "dancers/views/DancerViewTemplate.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/TemplateRegistry.h"
#include "foundation/helpers/game/DanceProgressHelper.h"
#include "tests/dancers/DancerTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Marivel;
using Marivel::Dancers::BattleDancerView;
using Marivel::Dancers::DancerViewTemplate;
using Marivel::Helpers::DanceProgressHelper;

class BattleDancerViewTest : public testing::Test {
protected:
  void SetUp() override {
    engine::Debug::SetEnabled(true);
    DancerViewTemplate::Register();
    view = engine::TemplateRegistry::Instantiate<BattleDancerView>(DancerViewTemplate::NAME);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use view without
    // checking it for null.
    ASSERT_NE(view, nullptr);
  }

  BattleDancerView* view = nullptr;
};

TEST_F(BattleDancerViewTest, IndicesPlayTheirLevelOrIdleWithoutAnimatorComplaints) {
  engine::LogCapture log;
  // The animator really moves to the fired state.
  view->UpdateAnimatorWithIndex(2);
  Marivel::Testing::RunSeconds(0.5f);
  // Indices count from 0 and state names from 1, so index 2 ends in Level3; the half second lets
  // the transition finish first.
  EXPECT_TRUE(view->DancerAnimator()->GetCurrentAnimatorStateInfo().IsName("Level3"));

  struct Case {
    int index;
    int trigger;
  };
  for (const Case c : {Case{0, DanceProgressHelper::GetLevel(0)}, Case{5, DanceProgressHelper::GetLevel(5)},
                       Case{7, DanceProgressHelper::GetLevel(5)}, Case{-1, DanceProgressHelper::GetIdleLevel(0)},
                       Case{-2, DanceProgressHelper::GetIdleLevel(1)}}) {
    SCOPED_TRACE(c.index);
    view->UpdateAnimatorWithIndex(c.index);
    // Indices above 5 are capped for the trigger, and negative ones pick idle number -index - 1: 7
    // fires GetLevel(5), -2 fires GetIdleLevel(1). PlayedIndex still reports the raw value, 7 or
    // -2.
    EXPECT_EQ(view->LastTrigger(), c.trigger);
    EXPECT_EQ(view->PlayedIndex(), c.index);
  }
  // Every parameter the view sets is declared by the template's animator.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(BattleDancerViewTest, OnlyDanceIdleAndReactionTriggersAreFired) {
  view->UpdateAnimator(DanceProgressHelper::GetReactionLevel(0));
  EXPECT_EQ(view->LastTrigger(), DanceProgressHelper::GetReactionLevel(0));
  // Both hashes are ignored, so LastTrigger must still hold the reaction fired before them.
  view->UpdateAnimator(DanceProgressHelper::CycleOffset());
  view->UpdateAnimator(engine::Animator::StringToHash("dab"));
  EXPECT_EQ(view->LastTrigger(), DanceProgressHelper::GetReactionLevel(0));
}

TEST_F(BattleDancerViewTest, DanceTypeSwitchesAnimatorSetAndFallsBackToTheFirst) {
  view->SetDanceType(DanceType::Latino);
  EXPECT_EQ(view->DancerAnimator()->RuntimeAnimatorController()->Name(), "DancerLatino");

  BattleDancerView* sparse = engine::GameObject::Create("Sparse")->AddComponent<BattleDancerView>();
  auto* animator = sparse->gameObject()->AddComponent<engine::Animator>();
  sparse->Setup(animator, {{DanceType::HipHop, DancerViewTemplate::CreateAnimatorController(DanceType::HipHop)}},
                nullptr, nullptr);
  sparse->SetDanceType(DanceType::Latino);
  EXPECT_EQ(animator->RuntimeAnimatorController()->Name(), "DancerHipHop");
  // Without a hips bone the view's own position stands in; without an effect nothing plays.
  EXPECT_EQ(sparse->HipsPosition(), engine::Vector3{});
  sparse->PlayShowtimeEffect();
}

TEST_F(BattleDancerViewTest, SkinTintShowtimeEffectAndBuildState) {
  // A fully zero colour counts as unset and becomes white, while black with alpha 1 is a real
  // choice and is kept.
  struct Case {
    engine::Color given;
    engine::Color kept;
  };
  for (const Case c : {Case{{0, 0, 0, 0}, engine::Color::White()}, Case{{0, 0, 0, 1}, engine::Color::Black()},
                       Case{{0.5f, 0.25f, 0, 1}, {0.5f, 0.25f, 0, 1}}}) {
    view->SetSkinColorTint(c.given);
    EXPECT_EQ(view->SkinColorTint(), c.kept);
  }
  view->PlayShowtimeEffect();
  EXPECT_TRUE(view->ShowtimeEffect()->IsPlaying());
  view->StopShowtimeEffect();
  // Checks that emission has ended and leaves open whether particles already released are still
  // alive.
  EXPECT_FALSE(view->ShowtimeEffect()->IsEmitting());

  EXPECT_FALSE(view->IsInitialized());
  view->Init();
  view->BuildAvatar();
  EXPECT_TRUE(view->IsInitialized());
  EXPECT_TRUE(view->IsAvatarBuilt());
  EXPECT_EQ(view->HipsPosition(), (engine::Vector3{0.0f, 1.0f, 0.0f}));
}

} // namespace
