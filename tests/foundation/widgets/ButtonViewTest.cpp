/*
 * Checks a view that shows one of three labels on a button, depending on whether it is disabled,
 * normal or pressed. The fixture builds a real canvas with a camera, so simulated pointer input
 * goes through the normal hit test; other tests call the view directly. The visible label is read
 * back as three flags in the order disabled, normal, pressed.
 */
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/ButtonView.h"
#include "tests/engine/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::HeadlessDriver;
using Marivel::GUI::ButtonView;

class ButtonViewTest : public testing::Test {
protected:
  void SetUp() override {
    uitest::UiScene ui = uitest::MakeCameraCanvas();
    engine::Image* image = uitest::AddImage(ui.root->gameObject(), "Button", {0.0f, 0.0f}, {200.0f, 100.0f});
    object = image->gameObject();
    button = object->AddComponent<engine::Button>();
    // The order matters: the view picks its label by position, and the expected flags in the tests
    // use the same order.
    for (const char* name : {"Disabled", "Normal", "Pressed"}) {
      labels.push_back(engine::GameObject::Create(name, object)->AddComponent<engine::Text>());
      // The labels lie over the button and must not catch the pointer, so that a press reaches the
      // button image.
      labels.back()->SetRaycastTarget(false);
    }
    // The object is inactive while the view is added, so the view first becomes active with its
    // labels already set.
    object->SetActive(false);
    view = object->AddComponent<ButtonView>();
    view->SetTexts(labels);
    object->SetActive(true);
  }
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (auto* label : labels) shown.push_back(label->gameObject()->ActiveSelf());
    return shown;
  }

  engine::GameObject* object = nullptr;
  engine::Button* button = nullptr;
  std::vector<engine::Text*> labels;
  ButtonView* view = nullptr;
};

TEST_F(ButtonViewTest, InteractiveFlagPicksTheLabel) {
  view->SetInteractive(false);
  EXPECT_FALSE(button->Interactable());
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
  view->SetInteractive(true);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
}

TEST_F(ButtonViewTest, PressShowsThePressedLookUntilRelease) {
  view->SetInteractive(true);
  // The point is computed from the button's place on screen, so the press has to hit it through
  // the camera.
  engine::Vector2 point = HeadlessDriver::ScreenPointOf(*object);
  HeadlessDriver::PointerDown(point);
  // Input is handled during a frame, so one must run before the state is read.
  HeadlessDriver::Frames(1);
  EXPECT_TRUE(view->IsPointerDown());
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
  HeadlessDriver::PointerUp(point);
  HeadlessDriver::Frames(1);
  EXPECT_FALSE(view->IsPointerDown());
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
}

TEST_F(ButtonViewTest, ANonInteractableButtonIgnoresPresses) {
  view->SetInteractive(false);
  // The calls go straight to the view, past the input system, so the view itself has to refuse
  // them while the button is not interactable.
  view->PointerDown();
  view->Activate();
  view->Deactivate();
  EXPECT_FALSE(view->IsPointerDown());
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
}

TEST_F(ButtonViewTest, DisablingRestoresTheNormalLook) {
  view->SetInteractive(true);
  view->PointerDown();
  // The view is disabled in the middle of a press and no release follows, so it has to leave the
  // pressed look by itself.
  view->SetEnabled(false);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
}

} // namespace
