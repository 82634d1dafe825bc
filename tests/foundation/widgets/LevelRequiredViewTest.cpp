/*
 * Follows a hint from its first touch to its own closing: it scales in, waits, scales out and then
 * counts as hidden. The fixture supplies the localized texts and a wired view, and the tests move
 * time by hand with the driver. The sums of those steps matter, since each check falls inside a
 * chosen phase of the animation.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/widgets/LevelRequiredView.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

namespace {

using engine::HeadlessDriver;

class LevelRequiredViewTest : public testing::Test {
protected:
  void SetUp() override {
    // A tab parts key from text and a newline parts entries; {0} is where the level goes.
    Marivel::Localization::LocalizationManager::SetLocalizationFileData(
        "LEVEL_REQUIRED_VIEW_TEXT\tReach level {0}\nMAINMENU_MULTIPLAYERLOCKEDBUTTON_NOINTERNET_DESCRIPTION\tNo "
        "connection");
    engine::GameObject* object = engine::GameObject::Create("Hint");
    // Kept inactive while it is wired, so the view already has its text when it is first
    // activated.
    object->SetActive(false);
    text = engine::GameObject::Create("Text", object)->AddComponent<engine::Text>();
    view = object->AddComponent<Marivel::LevelRequiredView>();
    view->SetLevelRequiredText(text);
    object->SetActive(true);
  }
  float Scale() const { return view->transform()->LocalScale().x; }

  engine::Text* text = nullptr;
  Marivel::LevelRequiredView* view = nullptr;
};

TEST_F(LevelRequiredViewTest, ScalesInWaitsAndClosesItself) {
  EXPECT_EQ(Scale(), 0.0f);
  view->Show(12);
  EXPECT_EQ(text->GetText(), "Reach level 12");
  HeadlessDriver::Step(0.55f);
  EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
  // 1.45 s after Show the hint is still up; the next step brings it to 2.15 s, past the wait and
  // the scale-out.
  HeadlessDriver::Step(0.9f);
  EXPECT_TRUE(view->IsShown()) << "still waiting";
  HeadlessDriver::Step(0.7f);
  EXPECT_NEAR(Scale(), 0.0f, 1e-4f);
  EXPECT_FALSE(view->IsShown());
}

TEST_F(LevelRequiredViewTest, ANegativeLevelShowsTheNoConnectionText) {
  view->Show(-1);
  EXPECT_EQ(text->GetText(), "No connection");
}

TEST_F(LevelRequiredViewTest, ASecondTouchRestartsTheWait) {
  view->Show(3);
  HeadlessDriver::Step(1.2f); // scaled in, waiting
  view->Show(4);
  EXPECT_EQ(text->GetText(), "Reach level 4");
  // Now 2.4 s after the first Show but 1.2 s after the second, so staying open proves that the
  // wait was restarted.
  HeadlessDriver::Step(1.2f); // the first wait would have closed it by now
  EXPECT_TRUE(view->IsShown());
  EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
  HeadlessDriver::Step(1.0f);
  EXPECT_FALSE(view->IsShown());
}

TEST_F(LevelRequiredViewTest, DestroyingMidTweenLeavesNoRunningWork) {
  // The count covers tweens from anywhere, so the test compares with a baseline instead of zero.
  const int before = platform::tween::Tweens::ActiveCount();
  view->Show(3);
  HeadlessDriver::Step(0.2f);
  ASSERT_GT(platform::tween::Tweens::ActiveCount(), before);
  engine::Object::Destroy(view->gameObject());
  HeadlessDriver::Step(0.05f);
  EXPECT_EQ(platform::tween::Tweens::ActiveCount(), before) << "the view's tweens end with it";
  // Runs past the time at which the hint would have closed, so that a leftover callback would act
  // on the destroyed view here.
  HeadlessDriver::Step(2.0f);
}

} // namespace
