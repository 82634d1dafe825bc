/*
 * Checks that a trail is emptied when its object is switched off, moved and switched on again.
 */
#include "foundation/effects/TrailCleaner.h"

#include "engine/animation/TrailRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

using namespace Common::Effects;

TEST(TrailCleaner, AnObjectEnabledAtANewPlaceDrawsNoStreakFromItsOldOne) {
  auto* object = engine::GameObject::Create("Marker");
  auto* trail = object->AddComponent<engine::TrailRenderer>();
  object->AddComponent<TrailCleaner>()->SetTrailRenderer(trail);
  trail->AddPosition({0.0f, 0.0f, 0.0f});
  trail->AddPosition({1.0f, 0.0f, 0.0f});
  object->SetActive(false);
  // If the two recorded points survived the move, the trail would run from (1, 0) across to (50,
  // 50).
  object->transform()->SetLocalPosition({50.0f, 50.0f, 0.0f});
  object->SetActive(true);
  EXPECT_EQ(trail->PositionCount(), 0);
}
