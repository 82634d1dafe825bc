/*
 * Checks the movements played after a match: steps that carry an element to a target while scaling
 * it, and the pulse of the reached rating letter on the score bar. Play with a letter runs the
 * single-player steps and the pulse; Play with a row runs the first multiplayer step on that row.
 * Positions are compared in world space once the clock has passed the steps' one-second duration.
 */
#include "hud/result/PostMatchAnimationHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

namespace {

using Marivel::RatingDispersion;
using Marivel::RatingLetters;
using Marivel::GUI::PostMatchAnimationHandler;
using Marivel::GUI::ScoreProgressView;
using Marivel::GUI::UIAnimationData;

constexpr float NEAR = 0.01f;

class PostMatchAnimationHandlerTest : public testing::Test {
protected:
  void SetUp() override {
    root = engine::GameObject::Create("Hud");
    root->AddComponent<engine::RectTransform>()->SetSizeDelta({1920.0f, 1080.0f});
    element = Rect("Element", {-300.0f, 200.0f});
    target = Rect("Target", {100.0f, -50.0f});
    handler = root->AddComponent<PostMatchAnimationHandler>();
  }
  void TearDown() override { engine::GameObject::Destroy(root); }

  engine::RectTransform* Rect(const std::string& name, engine::Vector2 position) {
    auto* rect = engine::GameObject::Create(name, root)->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({200.0f, 40.0f});
    rect->SetAnchoredPosition(position);
    return rect;
  }
  // The two scales differ so that a swapped axis shows, and the pivot is off centre so that a
  // change of pivot shows. The element may be null, which the multiplayer and skipping tests rely
  // on.
  UIAnimationData Step(engine::RectTransform* objectToMove) const {
    UIAnimationData step;
    step.duration = 1.0f;
    step.targetScale = {1.5f, 2.0f};
    step.targetPivot = {0.5f, 1.0f};
    step.objectToMove = objectToMove;
    step.targetObject = target;
    return step;
  }
  static void ExpectAt(const engine::RectTransform& rect, engine::Vector3 world) {
    EXPECT_NEAR(rect.Position().x, world.x, NEAR);
    EXPECT_NEAR(rect.Position().y, world.y, NEAR);
  }

  engine::GameObject* root = nullptr;
  engine::RectTransform* element = nullptr;
  engine::RectTransform* target = nullptr;
  PostMatchAnimationHandler* handler = nullptr;
};

// The pivot moves without the element jumping; then it travels and grows together.
TEST_F(PostMatchAnimationHandlerTest, SinglePlayerStepsTravelToTheirTargetsAndGrow) {
  auto* other = Rect("Other", {0.0f, 0.0f});
  handler->singlePlayerAnimations = {Step(element), Step(other)};
  // The element is 40 high with its pivot in the centre, so its top edge lies 20 above. Position
  // follows the pivot: after the change to (0.5, 1) it must read that edge, while an element that
  // jumped would still read the old centre.
  const engine::Vector3 topEdge = element->Position() + engine::Vector3{0.0f, 20.0f, 0.0f};

  handler->Play(RatingLetters::A);
  EXPECT_EQ(element->Pivot(), (engine::Vector2{0.5f, 1.0f}));
  ExpectAt(*element, topEdge);
  engine::Engine::Advance(0.5f, 0.01f);
  EXPECT_GT(element->LocalScale().y, 1.0f);
  EXPECT_LT(element->LocalScale().y, 2.0f);
  engine::Engine::Advance(0.6f, 0.01f);
  // Both steps last 1 s and both are done after 1.1 s, so they ran side by side, not one after the
  // other.
  ExpectAt(*element, target->Position());
  ExpectAt(*other, target->Position());
  EXPECT_NEAR(element->LocalScale().x, 1.5f, NEAR);
  EXPECT_NEAR(element->LocalScale().y, 2.0f, NEAR);
}

TEST_F(PostMatchAnimationHandlerTest, TheLetterReachedPulsesOnTheScoreBar) {
  auto* bar = engine::GameObject::Create("Bar", root);
  bar->AddComponent<engine::RectTransform>();
  auto* dividers = engine::GameObject::Create("Dividers", bar)->AddComponent<engine::RectTransform>();
  dividers->SetSizeDelta({900.0f, 40.0f});
  auto* progress = bar->AddComponent<ScoreProgressView>();
  progress->SetParts(bar->AddComponent<engine::Slider>(), dividers);
  progress->Show(nullptr, std::vector<RatingDispersion>{{RatingLetters::C, 0.3f}, {RatingLetters::B, 0.5f}});
  handler->SetScoreProgressView(progress);
  handler->topLetterScale = 1.4f;
  handler->letterScaleLoopDuration = 1.2f;

  // Beyond the last divider the last one pulses; the others stay still.
  handler->Play(RatingLetters::S);
  engine::Engine::Advance(0.6f, 0.01f);
  // One loop of 1.2 s goes up and back: the peak of 1.4 falls at 0.6 s and the scale is 1.0 again
  // at 1.2 s. S has no divider here, so B at index 1 pulses.
  EXPECT_NEAR(progress->Dividers()[1].Get()->Letter()->transform()->LocalScale().x, 1.4f, NEAR);
  EXPECT_FLOAT_EQ(progress->Dividers()[0].Get()->Letter()->transform()->LocalScale().x, 1.0f);
  engine::Engine::Advance(0.6f, 0.01f);
  EXPECT_NEAR(progress->Dividers()[1].Get()->Letter()->transform()->LocalScale().x, 1.0f, NEAR);
}

TEST_F(PostMatchAnimationHandlerTest, MultiplayerMovesTheGivenRowByTheFirstStep) {
  // This step has another target, so a handler that also ran it would miss the expected position.
  UIAnimationData second = Step(nullptr);
  second.targetObject = Rect("Elsewhere", {500.0f, 500.0f});
  handler->multiPlayerAnimations = {Step(nullptr), second};
  handler->Play(element);
  engine::Engine::Advance(1.1f, 0.01f);
  ExpectAt(*element, target->Position());
  // Play writes the row into the step itself, which was built with no element.
  EXPECT_EQ(handler->multiPlayerAnimations.front().objectToMove.Get(), element);

  // Without a row, or without a step, nothing moves.
  handler->Play(static_cast<engine::RectTransform*>(nullptr));
  handler->multiPlayerAnimations.clear();
  auto* row = Rect("Row", {-600.0f, 0.0f});
  const engine::Vector3 start = row->Position();
  handler->Play(row);
  engine::Engine::Advance(1.1f, 0.01f);
  ExpectAt(*row, start);
}

TEST_F(PostMatchAnimationHandlerTest, AStepWithoutItsElementOrTargetIsSkipped) {
  UIAnimationData noTarget = Step(element);
  noTarget.targetObject = nullptr;
  EXPECT_EQ(noTarget.Move(), nullptr);
  EXPECT_EQ(Step(nullptr).Move(), nullptr);
  // The pivot of an element that cannot move is left alone.
  EXPECT_EQ(element->Pivot(), (engine::Vector2{0.5f, 0.5f}));
}

} // namespace
