#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

TEST(ScrollRect, DragMovesTheContentWithinItsRangeAndReportsThePosition) {
  uitest::UiScene ui = uitest::MakeCameraCanvas();
  // A 300 x 400 view over a 300 x 1000 list hanging from the view's top edge.
  Image* view = uitest::AddImage(ui.root->gameObject(), "View", {0.0f, 0.0f}, {300.0f, 400.0f});
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->SetHorizontal(false);
  RectTransform* content = uitest::AddRect(view->gameObject(), "Content", {0.0f, 0.0f}, {300.0f, 1000.0f});
  content->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  content->SetPivot({0.5f, 1.0f});
  scroll->SetContent(content);
  std::vector<float> reported;
  scroll->OnValueChanged().AddListener([&](Vector2 position) { reported.push_back(position.y); });
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);

  // The drag begins 20 px up (past the threshold); the next 80 px move the list.
  HeadlessDriver::SendPointerPath({{960.0f, 540.0f}, {960.0f, 560.0f}, {960.0f, 640.0f}});
  EXPECT_NEAR(content->AnchoredPosition().y, 80.0f, 1e-3f);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NEAR(reported[0], 1.0f - 80.0f / 600.0f, 1e-4f);

  // Far past the end the list stops with its bottom on the view's bottom.
  HeadlessDriver::SendPointerPath({{960.0f, 540.0f}, {960.0f, 560.0f}, {960.0f, 2560.0f}});
  EXPECT_NEAR(content->AnchoredPosition().y, 600.0f, 1e-3f);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);

  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(content->AnchoredPosition().y, 300.0f, 1e-3f);
  EXPECT_EQ(content->AnchoredPosition().x, 0.0f);
}
