/*
 * Plays the counting text animation on a label under the headless driver, once to its end and once
 * with the label destroyed on the way.
 */
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Text.h"
#include "foundation/helpers/TweenHelperExtensions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TweenHelperExtensions, PlayTextAnimationCountsUpInWholeNumbers) {
  auto* text = engine::GameObject::Create("Score")->AddComponent<engine::Text>();
  auto tween = Marivel::TweenHelperExtensions::PlayTextAnimation(text, 250, 1.0f);
  ASSERT_NE(tween, nullptr);
  for (int frame = 0; frame < 30; ++frame) {
    engine::HeadlessDriver::Frames(1);
    // Each frame in between must show a whole number, with no decimal point.
    EXPECT_EQ(text->GetText().find('.'), std::string::npos) << text->GetText();
  }
  int halfway = std::stoi(text->GetText());
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 250);
  // Steps past the one-second duration, so the text must land exactly on its target.
  engine::HeadlessDriver::Step(1.0f);
  EXPECT_EQ(text->GetText(), "250");
}

TEST(TweenHelperExtensions, PlayTextAnimationStopsWithItsLabel) {
  auto* text = engine::GameObject::Create("Score")->AddComponent<engine::Text>();
  auto tween = Marivel::TweenHelperExtensions::PlayTextAnimation(text, 100, 1.0f);
  engine::Object::Destroy(text->gameObject());
  engine::HeadlessDriver::Step(1.2f);
  // The tween must end with its label, or it would go on writing to a destroyed object.
  EXPECT_FALSE(tween->IsActive());
}

} // namespace
