/*
 * Verifies that a sprite is scaled evenly until it covers what the main camera sees, even if one
 * side then sticks out. MakeSprite returns an inactive object with known bounds, so a test
 * prepares the screen and camera first and triggers the fit by activating it.
 */
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "foundation/widgets/SpriteRenderer.h"
#include "foundation/widgets/SpriteScreenAdapter.h"

#include <gtest/gtest.h>

namespace {

engine::GameObject* MakeSprite(engine::Vector2 size) {
  engine::GameObject* object = engine::GameObject::Create("Background");
  object->SetActive(false);
  object->AddComponent<Marivel::SpriteRenderer>()->SetBoundsSize(size);
  object->AddComponent<Marivel::SpriteScreenAdapter>();
  return object;
}

TEST(SpriteScreenAdapter, CoversTheScreenCroppingTheOverflowingSide) {
  engine::Screen::SetResolution(1920, 1080);
  engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
  // The adapter looks for the main camera, and this tag is what marks it.
  cameraObject->SetTag(engine::Camera::MainCameraTag);
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetProjection(engine::CameraProjection::Orthographic);
  // This is half the visible height, so the view is 10 high and 10 * 1920 / 1080 wide.
  camera->SetOrthographicSize(5.0f);
  // Visible: 17.78 x 10. A 10 x 10 sprite must grow to the width; a 4 x 2 one to the height.
  engine::GameObject* square = MakeSprite({10.0f, 10.0f});
  square->SetActive(true);
  EXPECT_NEAR(square->transform()->LocalScale().x, 10.0f * 1920.0f / 1080.0f / 10.0f, 1e-4f);
  EXPECT_EQ(square->transform()->LocalScale().z, 0.0f);
  // For 40 by 2 the ratios are 17.78/40 = 0.44 and 10/2 = 5. The larger wins, and the width
  // overflows at 200.
  engine::GameObject* wide = MakeSprite({40.0f, 2.0f});
  wide->SetActive(true);
  EXPECT_NEAR(wide->transform()->LocalScale().y, 5.0f, 1e-4f);
}

TEST(SpriteScreenAdapter, WithoutACameraTheScaleStays) {
  engine::LogCapture log;
  // No camera is set up here, so activation logs a warning and leaves the scale at 1.
  engine::GameObject* object = MakeSprite({10.0f, 10.0f});
  object->SetActive(true);
  EXPECT_EQ(object->transform()->LocalScale().x, 1.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "SpriteScreenAdapter: no sprite renderer or no main camera; the sprite keeps its scale"));
}

} // namespace
