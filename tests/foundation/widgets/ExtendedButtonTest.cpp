/*
 * Checks a wrapper around a button that also colours the label and switches a selection
 * background. The parts are wired first, then each setting is changed through the wrapper and read
 * back from the wrapped part.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/ExtendedButton.h"

#include <gtest/gtest.h>

namespace {

TEST(ExtendedButton, InteractableColoursTheLabelAndSelectTogglesTheBackground) {
  engine::GameObject* object = engine::GameObject::Create("Button");
  auto* button = object->AddComponent<engine::Button>();
  auto* bg = engine::GameObject::Create("Bg", object)->AddComponent<engine::Image>();
  auto* label = engine::GameObject::Create("Label", object)->AddComponent<engine::Text>();
  auto* extended = object->AddComponent<Marivel::Scripts::GUI::ExtendedButton>();
  extended->SetButton(button);
  extended->SetSelectBg(bg);
  extended->SetTextLabel(label);
  // The first colour is for the interactable state, the second for the other. Red 0.5 occurs only
  // in the grey one and green 1.0 only in the first, so one channel is enough to tell them apart.
  extended->SetColors(engine::Color{0.0f, 1.0f, 0.0f, 1.0f}, engine::Color{0.5f, 0.5f, 0.5f, 1.0f});

  extended->SetInteractable(false);
  EXPECT_FALSE(button->Interactable());
  EXPECT_FLOAT_EQ(label->GetColor().r, 0.5f);
  extended->SetInteractable(true);
  EXPECT_TRUE(extended->Interactable());
  EXPECT_FLOAT_EQ(label->GetColor().g, 1.0f);
  EXPECT_FLOAT_EQ(label->GetColor().r, 0.0f);

  extended->Deselect();
  EXPECT_FALSE(bg->gameObject()->ActiveSelf());
  extended->Select();
  EXPECT_TRUE(bg->gameObject()->ActiveSelf());

  extended->SetText("Play");
  EXPECT_EQ(extended->Text(), "Play");
  int clicks = 0;
  extended->OnClick().AddListener([&clicks] { ++clicks; });
  // The click is raised on the inner button, while the listener was added through the wrapper. It
  // is counted once, so the wrapper passes clicks on without doubling them.
  button->OnClick().Invoke();
  EXPECT_EQ(clicks, 1);
}

} // namespace
