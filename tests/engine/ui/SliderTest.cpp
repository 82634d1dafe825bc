/*
 * Drives a slider from code and by pointer, and checks the values its change event reports.
 */
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

TEST(Slider, ValueIsClampedRaisedOnceAndFollowsThePointer) {
  uitest::UiScene ui = uitest::MakeCameraCanvas();
  auto* slider = uitest::AddImage(ui.root->gameObject(), "Volume", {0.0f, 0.0f}, {400.0f, 40.0f})
                     ->gameObject()
                     ->AddComponent<Slider>();
  slider->SetMaxValue(10.0f);
  std::vector<float> raised;
  slider->OnValueChanged().AddListener([&](float v) { raised.push_back(v); });

  slider->SetValue(25.0f);
  slider->SetValue(12.0f);
  slider->SetValue(-3.0f);
  // 25 and 12 both clamp to 10, so the second raises nothing; -3 clamps to 0.
  EXPECT_EQ(raised, (std::vector<float>{10.0f, 0.0f}));

  // Pressing a quarter along the 400-wide bar, then dragging to its far end and beyond.
  HeadlessDriver::SendPointerPath({{860.0f, 540.0f}, {1200.0f, 540.0f}});
  ASSERT_EQ(raised.size(), 4u);
  // The bar spans x 760 to 1160, so 860 is 100 / 400 of 10.
  EXPECT_NEAR(raised[2], 2.5f, 1e-3f);
  EXPECT_EQ(raised[3], 10.0f);
}
