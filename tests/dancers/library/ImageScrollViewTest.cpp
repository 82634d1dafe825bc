/*
 * Checks a picture carousel with previous and next buttons and a row of indicator dots. The
 * fixture registers a dot template and wires the carousel to its image, buttons and dot parent;
 * the tests then step through pictures by invoking click events. They compare the index, the
 * sprite and the lit dot, which have to stay in agreement.
 */
#include "dancers/library/ImageScrollView.h"

#include "dancers/library/IndicatorView.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/dancers/DancerTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Marivel::GUI::DanceLibrary::ImageScrollView;
using Marivel::GUI::DanceLibrary::IndicatorView;

class ImageScrollViewTest : public testing::Test {
protected:
  void SetUp() override {
    engine::TemplateRegistry::Register("Tests/Dot", [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>();
      auto* image = root.AddComponent<engine::Image>();
      root.AddComponent<IndicatorView>()->Setup(image, engine::Color::White(), engine::Color::Black());
    });
    root = engine::GameObject::Create("Carousel");
    root->AddComponent<engine::RectTransform>();
    preview = engine::GameObject::Create("Preview", root)->AddComponent<engine::Image>();
    previous = engine::GameObject::Create("Previous", root)->AddComponent<engine::Button>();
    next = engine::GameObject::Create("Next", root)->AddComponent<engine::Button>();
    dots = engine::GameObject::Create("Dots", root);
    view = root->AddComponent<ImageScrollView>();
    view->Setup(preview, previous, next, "Tests/Dot", dots);
  }

  // Gives the lowest index of an active dot, or -1 if none is lit. It stops at the first hit, so a
  // second lit dot would go unnoticed.
  int LitDot() const {
    for (std::size_t i = 0; i < view->Indicators().size(); ++i) {
      if (view->Indicators()[i]->IsActive()) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }

  engine::GameObject* root = nullptr;
  engine::Image* preview = nullptr;
  engine::Button* previous = nullptr;
  engine::Button* next = nullptr;
  engine::GameObject* dots = nullptr;
  ImageScrollView* view = nullptr;
};

TEST_F(ImageScrollViewTest, StepsWrapRoundAndStartOverAfterDisabling) {
  view->Show({"A", "B", "C"});
  EXPECT_EQ(preview->Sprite(), "A");
  ASSERT_EQ(view->Indicators().size(), 3u);
  EXPECT_EQ(LitDot(), 0);
  // One step back from index 0 wraps to the last of three pictures, index 2.
  previous->OnClick().Invoke();
  EXPECT_EQ(view->CurrentImageIndex(), 2);
  EXPECT_EQ(preview->Sprite(), "C");
  EXPECT_EQ(LitDot(), 2);
  // One step on from index 2 wraps forward to 0.
  next->OnClick().Invoke();
  EXPECT_EQ(preview->Sprite(), "A");
  // Moves to index 1 first, so that the return to 0 on disabling is a visible change.
  next->OnClick().Invoke();
  root->SetActive(false);
  EXPECT_EQ(view->CurrentImageIndex(), 0);
  EXPECT_TRUE(view->Indicators().empty());
  root->SetActive(true);
  view->Show({"A", "B", "C"});
  EXPECT_EQ(preview->Sprite(), "A");
  // Shown again, still one dot per picture.
  view->Show({"A", "B", "C"});
  // Dots replaced by the repeated Show need a frame to leave the parent; after it there must be
  // three children, not six.
  Marivel::Testing::RunSeconds(Marivel::Testing::FRAME);
  EXPECT_EQ(dots->ChildCount(), 3);
}

TEST_F(ImageScrollViewTest, NoPicturesShowNothingAndStepSafely) {
  // Preset so that the test can see that an empty list leaves the sprite untouched.
  preview->SetSprite("Keep");
  view->Show({});
  next->OnClick().Invoke();
  previous->OnClick().Invoke();
  // With no pictures there is no count to wrap by, so even -5 has to settle at 0.
  view->SetCurrentImageIndex(-5);
  EXPECT_EQ(view->CurrentImageIndex(), 0);
  EXPECT_EQ(preview->Sprite(), "Keep");
  EXPECT_TRUE(view->Indicators().empty());
}

} // namespace
