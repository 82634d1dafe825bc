/*
 * Checks the spinner's speed, its stop and its restart by stepping time and reading the child's z
 * angle. The icon drives a separate child object, which is hidden on stop and shown again on the
 * next start.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessDriver.h"
#include "foundation/widgets/LoadingIcon.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::HeadlessDriver;

TEST(LoadingIcon, SpinsEndlesslyAndRestartsFromZero) {
  engine::GameObject* object = engine::GameObject::Create("Loading");
  object->SetActive(false);
  engine::GameObject* spinner = engine::GameObject::Create("Spinner", object);
  auto* icon = object->AddComponent<Marivel::LoadingIcon>();
  icon->SetAnimationObject(spinner);
  object->SetActive(true);

  icon->Animate();
  HeadlessDriver::Step(2.25f);
  float z = spinner->transform()->LocalEulerAngles().z;
  // 2.25 turns leave a quarter turn, 90 degrees. Adding 360 before fmod maps a negative reading
  // such as -270 to 90 as well.
  EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), 90.0f, 1.0f) << "linear, one turn per second, past the first turn";

  icon->StopAnimating();
  EXPECT_FALSE(spinner->ActiveSelf());
  HeadlessDriver::Step(0.5f);
  EXPECT_NEAR(spinner->transform()->LocalEulerAngles().z, z, 1e-3f) << "stopped";

  icon->Animate();
  EXPECT_TRUE(spinner->ActiveSelf());
  // A quarter second from zero gives 90; resuming from the old angle would give 180.
  HeadlessDriver::Step(0.25f);
  EXPECT_NEAR(std::fmod(spinner->transform()->LocalEulerAngles().z + 360.0f, 360.0f), 90.0f, 1.0f);
}

} // namespace
