/*
 * Checks that the move preview starts a dancing pair for a trigger name and hides it when there is
 * none. The picture behind the pair is white while a move plays and fully transparent for an empty
 * trigger.
 */
#include "dancers/library/AnimationScrollView.h"

#include "dancers/library/DanceLibraryCharacterPair.h"
#include "dancers/views/DancerAnimators.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/dancers/DancerTestSupport.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace Marivel::GUI::DanceLibrary;

TEST(AnimationScrollView, PlaysTheMoveOnBothDancersOrShowsNoneWithoutATrigger) {
  engine::GameObject* root = engine::GameObject::Create("Preview");
  root->AddComponent<engine::RectTransform>();
  auto* image = root->AddComponent<engine::Image>();
  engine::GameObject* pairObject = engine::GameObject::Create("Pair", root);
  std::array<engine::Animator*, 2> animators{};
  // A reference to the array's pointer, so the assignment below fills animators and not a loop
  // copy.
  for (auto*& animator : animators) {
    animator = engine::GameObject::Create("Dancer", pairObject)->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(Marivel::Dancers::DancerAnimators::ForDanceType(Marivel::DanceType::Latino));
  }
  auto* pair = pairObject->AddComponent<DanceLibraryCharacterPair>();
  pair->Setup(animators[0], animators[1]);
  auto* view = root->AddComponent<AnimationScrollView>();
  view->Setup(pair, image);

  view->Show("level3");
  Marivel::Testing::RunSeconds(Marivel::Testing::FRAME * 2);
  EXPECT_TRUE(pairObject->ActiveSelf());
  EXPECT_EQ(image->GetColor(), engine::Color::White());
  // An empty trigger means no move: the pair is switched off and only the picture's alpha drops to
  // 0.
  view->Show("");
  EXPECT_FALSE(pairObject->ActiveSelf());
  EXPECT_EQ(image->GetColor(), (engine::Color{1.0f, 1.0f, 1.0f, 0.0f}));
  // The pair is inactive from the empty trigger, so it is shown again first; otherwise Hide would
  // have nothing to prove.
  view->Show("level1");
  view->Hide();
  EXPECT_FALSE(pairObject->ActiveSelf());
}

} // namespace
