/*
 * Checks where a canvas ends up in the world when it is shown through an orthographic camera,
 * through a perspective camera or as an overlay. The tests build a scene, change it and run a tick
 * so that the canvas takes its size and place from the screen and the camera. Expected values are
 * worked out from the screen size and the camera's view, and some points are also sent through the
 * camera to screen space and back. The last test covers how the main camera is found.
 */
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}
} // namespace

TEST(Canvas, CameraCanvasIsAScreenSizedRectangleInFrontOfTheUiCamera) {
  uitest::UiScene ui = uitest::MakeCameraCanvas();
  ui.camera->transform()->SetPosition({5.0f, 2.0f, -30.0f});
  Engine::Tick(0.016f);

  EXPECT_EQ(ui.root->SizeDelta(), (Vector2{1920.0f, 1080.0f}));
  // The view is 10 units high and the screen 1080 pixels, so one canvas unit is 10 / 1080 of a
  // world unit.
  float scale = 10.0f / 1080.0f;
  EXPECT_NEAR(ui.canvas->CanvasScale().x, scale, 1e-6f);
  // The camera's z of -30 plus the plane distance of 20 gives -10.
  ExpectNear(ui.root->Position(), {5.0f, 2.0f, -10.0f});

  // An element 100 right and 50 up of the canvas centre is 100 and 50 pixels off the screen centre.
  RectTransform* marker = uitest::AddRect(ui.root->gameObject(), "Marker", {100.0f, 50.0f}, {10.0f, 10.0f});
  Vector3 world = marker->Position();
  ExpectNear(world, {5.0f + 100.0f * scale, 2.0f + 50.0f * scale, -10.0f});
  // The z of a screen point is its distance in front of the camera, here the plane distance.
  ExpectNear(ui.camera->WorldToScreenPoint(world), {1060.0f, 590.0f, 20.0f}, 1e-2f);
  ExpectNear(ui.camera->ScreenToWorldPoint({1060.0f, 590.0f, 20.0f}), world);
  ExpectNear(ui.camera->ViewportToWorldPoint({0.0f, 0.0f, 20.0f}), ui.root->GetWorldCorners()[0]);
}

TEST(Canvas, ScalerAndScreenChangesReachTheCanvasByTheNextFrame) {
  uitest::UiScene ui = uitest::MakeCameraCanvas();
  auto* scaler = ui.root->gameObject()->GetComponent<CanvasScaler>();
  scaler->SetReferenceResolution({1280.0f, 720.0f});
  scaler->SetMatchWidthOrHeight(1.0f);
  Engine::Tick(0.016f);
  // With the match at 1 the height alone decides: 1080 / 720 = 1.5, and 1920 / 1.5 gives the width
  // of 1280.
  EXPECT_NEAR(ui.canvas->ScaleFactor(), 1.5f, 1e-5f);
  EXPECT_EQ(ui.root->SizeDelta(), (Vector2{1280.0f, 720.0f}));

  Screen::SetResolution(2400, 1080);
  Engine::Tick(0.016f);
  // The screen height, and so the factor, is unchanged; the wider screen gives 2400 / 1.5 = 1600
  // units.
  EXPECT_EQ(ui.root->SizeDelta(), (Vector2{1600.0f, 720.0f}));
  // Still exactly the camera's view: 10 units high.
  EXPECT_NEAR(ui.root->Height() * ui.canvas->CanvasScale().y, 10.0f, 1e-4f);
}

TEST(Canvas, PerspectiveCameraCanvasFillsTheViewAtItsPlaneDistance) {
  Camera* camera = uitest::MakeCamera("Eye", CameraProjection::Perspective);
  uitest::UiScene ui = uitest::MakeCameraCanvas("Canvas", camera);
  Engine::Tick(0.016f);
  // Half of a 60-degree vertical view angle at distance 20, doubled: about 23.09 units.
  float height = 2.0f * 20.0f * std::tan(30.0f * 3.14159265f / 180.0f);
  EXPECT_NEAR(ui.root->Height() * ui.canvas->CanvasScale().y, height, 1e-3f);
  auto corners = ui.root->GetWorldCorners();
  ExpectNear(camera->WorldToScreenPoint(corners[2]), {1920.0f, 1080.0f, 20.0f}, 1e-2f);
}

TEST(Canvas, OverlayCanvasUsesScreenPixelsAsWorldUnits) {
  GameObject* object = GameObject::Create("Overlay");
  auto* rect = object->AddComponent<RectTransform>();
  object->AddComponent<Canvas>();
  RectTransform* corner = uitest::AddRect(object, "Corner", {0.0f, 0.0f}, {10.0f, 10.0f});
  // Both anchors sit on the parent's top-right corner, so a zero offset lands on (1920, 1080).
  corner->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  Engine::Tick(0.016f);
  ExpectNear(rect->Position(), {960.0f, 540.0f, 0.0f});
  ExpectNear(corner->Position(), {1920.0f, 1080.0f, 0.0f});
}

TEST(Camera, MainCameraIsTheEnabledOneTaggedMainCamera) {
  Camera* other = uitest::MakeCamera("Other", CameraProjection::Orthographic);
  // An enabled camera without the tag does not count.
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* main = uitest::MakeCamera("Main", CameraProjection::Perspective, Camera::MainCameraTag);
  EXPECT_EQ(Camera::Main(), main);
  main->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  (void)other;
}
