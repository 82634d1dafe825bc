/*
 * Checks that an object is placed at a fixed viewport point of its camera and placed again after
 * the camera moves. One frame must run after each change before the position is read.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessDriver.h"
#include "foundation/widgets/ObjectInViewManager.h"

#include <gtest/gtest.h>

namespace {

TEST(ObjectInViewManager, FollowsItsViewportPointEveryFrame) {
  auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  auto* follower = engine::GameObject::Create("Pair")->AddComponent<Marivel::ObjectInViewManager>();
  follower->SetCamera(camera);
  engine::HeadlessDriver::Frames(1);
  engine::Vector3 expected = camera->ViewportToWorldPoint({0.0f, -0.47f, 2.0f});
  EXPECT_NEAR(follower->transform()->Position().y, expected.y, 1e-4f);
  camera->transform()->SetPosition({3.0f, 0.0f, 0.0f});
  engine::HeadlessDriver::Frames(1);
  EXPECT_NEAR(follower->transform()->Position().x, camera->ViewportToWorldPoint({0.0f, -0.47f, 2.0f}).x, 1e-4f);
  // The third viewport component is the distance from the camera, whose z is still 0, so the
  // follower lands at z 2.
  EXPECT_NEAR(follower->transform()->Position().z, 2.0f, 1e-4f);
}

} // namespace
