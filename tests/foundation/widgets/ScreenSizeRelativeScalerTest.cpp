/*
 * Checks a scale derived from screen size, including its lower and upper limits. Each case sets a
 * resolution, nests a small canvas in a root canvas and activates a scaler inside the inner one.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/widgets/ScreenSizeRelativeScaler.h"

#include <gtest/gtest.h>

namespace {

using Marivel::ScaleType;

struct Case {
  int width;
  int height;
  ScaleType type;
  float expected;
};

class ScreenSizeRelativeScalerTest : public testing::TestWithParam<Case> {};

TEST_P(ScreenSizeRelativeScalerTest, ScalesByTheOutermostCanvas) {
  const Case& c = GetParam();
  engine::Screen::SetResolution(c.width, c.height);
  engine::GameObject* root = engine::GameObject::Create("Canvas");
  root->AddComponent<engine::RectTransform>();
  root->AddComponent<engine::Canvas>();
  engine::GameObject* inner = engine::GameObject::Create("Inner", root);
  // At 10 by 10 this canvas is a decoy: measuring it instead of the root would miss the expected
  // 0.5, 0.75 and 1.
  inner->AddComponent<engine::RectTransform>()->SetSizeDelta({10.0f, 10.0f});
  inner->AddComponent<engine::Canvas>();
  // Brings the canvases up to the new resolution before the scaler reads them, as no frame is run.
  engine::Canvas::RefreshAll();
  engine::GameObject* object = engine::GameObject::Create("Scaled", inner);
  object->AddComponent<engine::RectTransform>();
  object->SetActive(false);
  auto* scaler = object->AddComponent<Marivel::ScreenSizeRelativeScaler>();
  scaler->SetScaleType(c.type);
  object->SetActive(true);
  EXPECT_NEAR(object->transform()->LocalScale().x, c.expected, 1e-4f);
  EXPECT_NEAR(object->transform()->LocalScale().z, c.expected, 1e-4f);
}

// The numbers fit a 2048 by 1024 reference. 1024 by 768 gives 0.5 and 0.75, from which Min and Max
// choose. 4096 by 2048 gives 2 and is held at 1; 100 by 50 gives about 0.05 and is raised to 0.1.
INSTANTIATE_TEST_SUITE_P(Resolutions, ScreenSizeRelativeScalerTest,
                         testing::Values(Case{1024, 768, ScaleType::Min, 0.5f}, Case{4096, 2048, ScaleType::Min, 1.0f},
                                         Case{1024, 768, ScaleType::Max, 0.75f}, Case{100, 50, ScaleType::Min, 0.1f}));

} // namespace
