/*
 * Checks a component that shows one object while a toggle is on and another while it is off. It
 * takes the toggle's state when it becomes active, then follows its change event until it is
 * disabled. Either object may be left unset.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "foundation/ui/SceneObjectToggle.h"

#include <gtest/gtest.h>

namespace {

using Common::GUI::SceneObjectToggle;

TEST(SceneObjectToggle, FollowsItsToggleAndNeverSubscribesTwice) {
  engine::GameObject* object = engine::GameObject::Create("Toggle");
  // The object stays inactive while it is wired up, so the follower first becomes active with both
  // targets in place.
  object->SetActive(false);
  auto* toggle = object->AddComponent<engine::Toggle>();
  // The value is set without an event, so the states checked after activation can only come from
  // reading the toggle.
  toggle->SetIsOnWithoutNotify(true);
  engine::GameObject* on = engine::GameObject::Create("On");
  engine::GameObject* off = engine::GameObject::Create("Off");
  auto* follower = object->AddComponent<SceneObjectToggle>();
  follower->SetOnObject(on);
  follower->SetOffObject(off);
  object->SetActive(true);
  EXPECT_TRUE(on->ActiveSelf());
  EXPECT_FALSE(off->ActiveSelf());

  // Going inactive and active again must not add a second listener, or each change would be
  // handled twice.
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(toggle->OnValueChanged().RuntimeListenerCount(), 1);
  toggle->SetIsOn(false);
  EXPECT_FALSE(on->ActiveSelf());
  EXPECT_TRUE(off->ActiveSelf());

  follower->SetEnabled(false);
  toggle->SetIsOn(true);
  EXPECT_FALSE(on->ActiveSelf()) << "a disabled follower does not react";
}

TEST(SceneObjectToggle, OnlyAnOnObjectTouchesNothingElse) {
  engine::GameObject* object = engine::GameObject::Create("Toggle");
  auto* toggle = object->AddComponent<engine::Toggle>();
  engine::GameObject* on = engine::GameObject::Create("On");
  auto* follower = object->AddComponent<SceneObjectToggle>();
  follower->SetOnObject(on);
  // Switching both ways goes through the case with no off object, which must be skipped.
  toggle->SetIsOn(true);
  toggle->SetIsOn(false);
  EXPECT_FALSE(on->ActiveSelf());
  EXPECT_TRUE(object->ActiveSelf());
}

} // namespace
