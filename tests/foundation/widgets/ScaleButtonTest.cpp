/*
 * Plays a press and a release on a button and reads its scale after each. The scaler sits on a
 * child, finds the button above it and runs a tween that targets the button's own transform.
 */
#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Button.h"
#include "foundation/widgets/ScaleButton.h"
#include "platform/tween/TransformTweens.h"

#include <gtest/gtest.h>

namespace {

namespace tw = platform::tween;

TEST(ScaleButton, ShrinksOnPressOnlyWhileInteractable) {
  engine::GameObject* object = engine::GameObject::Create("Button");
  object->SetActive(false);
  auto* button = object->AddComponent<engine::Button>();
  engine::GameObject* child = engine::GameObject::Create("Icon", object);
  auto tween = tw::TransformTweens::Scale(object->transform(), engine::Vector3{0.9f, 0.9f, 0.9f}, 0.1f);
  // The same tween is needed again for the way back, so it must outlive its end, and it must not
  // start before the first press.
  tween->SetAutoKill(tw::AutoKill::No).Pause();
  auto* scale = child->AddComponent<Marivel::ScaleButton>();
  scale->SetScaleAnimation(tween);
  object->SetActive(true);
  EXPECT_EQ(scale->Selectable(), button);

  engine::PointerEventData data;
  scale->OnPointerDown(data);
  // Twice the tween's 0.1 s, so the scale has reached its end value.
  engine::HeadlessDriver::Step(0.2f);
  EXPECT_NEAR(object->transform()->LocalScale().x, 0.9f, 1e-4f);
  scale->OnPointerUp(data);
  engine::HeadlessDriver::Step(0.2f);
  EXPECT_NEAR(object->transform()->LocalScale().x, 1.0f, 1e-4f);

  button->SetInteractable(false);
  scale->OnPointerDown(data);
  engine::HeadlessDriver::Step(0.2f);
  // The press on the disabled button leaves the scale at 1.
  EXPECT_NEAR(object->transform()->LocalScale().x, 1.0f, 1e-4f);
}

} // namespace
