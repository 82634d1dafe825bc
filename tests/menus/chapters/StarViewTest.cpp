/*
 * Checks that a star view keeps one of its two child objects active and the other inactive after a
 * Show call, and that Hide turns off the star's own object and clears its target.
 */
#include "menus/chapters/StarView.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace {

TEST(StarView, ShowsExactlyOneOfItsTwoStates) {
  engine::GameObject* object = engine::GameObject::Create("Star");
  engine::GameObject* gained = engine::GameObject::Create("Gained", object);
  engine::GameObject* notGained = engine::GameObject::Create("NotGained", object);
  auto* star = object->AddComponent<Marivel::MainMenu::StarView>();
  star->SetGainedObject(gained);
  star->SetNotGainedObject(notGained);
  // The third pass goes back to true, so the change is tested in both directions.
  for (const bool state : {true, false, true}) {
    star->Show(state);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(gained->ActiveSelf(), state);
    EXPECT_EQ(notGained->ActiveSelf(), !state);
    EXPECT_EQ(star->Target(), state);
  }
  star->Hide();
  EXPECT_FALSE(object->ActiveSelf());
  EXPECT_FALSE(star->Target());
}

} // namespace
