/*
 * Checks that the helper component is a single shared instance which keeps its identity and its
 * routines across a scene load, and that an instance already placed in the scene is used.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessDriver.h"
#include "foundation/helpers/RoutineHelper.h"

#include <gtest/gtest.h>

namespace {

// Never finishes by itself, so the counter behind the pointer must outlive the routine.
engine::Routine CountFrames(int* count) {
  for (;;) {
    ++*count;
    co_await engine::NextFrame{};
  }
}

TEST(RoutineHelper, OneInstanceThatSurvivesSceneLoadsAndRunsRoutines) {
  engine::SceneManager::RegisterScene("Next", [](engine::Scene&) {});
  Marivel::RoutineHelper* helper = Marivel::RoutineHelper::Instance();
  ASSERT_NE(helper, nullptr);
  EXPECT_EQ(helper->gameObject()->GetName(), "[RoutineHelper]");
  EXPECT_EQ(Marivel::RoutineHelper::Instance(), helper);

  int frames = 0;
  helper->StartRoutine(CountFrames(&frames));
  engine::SceneManager::LoadScene("Next");
  engine::HeadlessDriver::Frames(3);
  EXPECT_EQ(Marivel::RoutineHelper::Instance(), helper);
  // A routine stopped by the scene load would leave the count below 3.
  EXPECT_GE(frames, 3);
}

TEST(RoutineHelper, UsesTheInstanceAlreadyInTheScene) {
  auto* placed = engine::GameObject::Create("Placed")->AddComponent<Marivel::RoutineHelper>();
  EXPECT_EQ(Marivel::RoutineHelper::Instance(), placed);
}

} // namespace
