/*
 * Covers a button that swaps between a locked and an unlocked look and explains the lock when it
 * is touched. The fixture builds the full set of parts under one inactive object, wires them and
 * then activates it. From there SetInteractable switches the parts, while a click on the lock
 * passes the stored level to the hint view, which writes the localized text. One test leaves the
 * parts out, another removes the component to see its click handler go.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/widgets/LevelRequiredView.h"
#include "foundation/widgets/LockableButton.h"

#include <gtest/gtest.h>

namespace {

using Marivel::GUI::LockableButton;

class LockableButtonTest : public testing::Test {
protected:
  void SetUp() override {
    Marivel::Localization::LocalizationManager::SetLocalizationFileData("LEVEL_REQUIRED_VIEW_TEXT\tLevel {0} required");
    engine::GameObject* object = engine::GameObject::Create("ModeButton");
    object->SetActive(false);
    button = object->AddComponent<engine::Button>();
    lockButton = engine::GameObject::Create("Lock", object)->AddComponent<engine::Button>();
    unlocked = engine::GameObject::Create("Unlocked", object);
    selectBg = engine::GameObject::Create("SelectBg", object)->AddComponent<engine::Image>();
    label = engine::GameObject::Create("Label", object)->AddComponent<engine::Text>();
    engine::GameObject* hintObject = engine::GameObject::Create("Hint", object);
    hintText = engine::GameObject::Create("HintText", hintObject)->AddComponent<engine::Text>();
    hint = hintObject->AddComponent<Marivel::LevelRequiredView>();
    hint->SetLevelRequiredText(hintText);
    // Added and wired while the parent is inactive, so activation finds the references set.
    lockable = object->AddComponent<LockableButton>();
    lockable->SetButton(button);
    lockable->SetLockButton(lockButton);
    lockable->SetUnlockedObject(unlocked);
    lockable->SetSelectBg(selectBg);
    lockable->SetTextLabel(label);
    lockable->SetLevelRequiredView(hint);
    object->SetActive(true);
  }

  engine::Button* button = nullptr;
  engine::Button* lockButton = nullptr;
  engine::GameObject* unlocked = nullptr;
  engine::Image* selectBg = nullptr;
  engine::Text* label = nullptr;
  engine::Text* hintText = nullptr;
  Marivel::LevelRequiredView* hint = nullptr;
  LockableButton* lockable = nullptr;
};

TEST_F(LockableButtonTest, InteractableDrivesTheLockAndTheLabelAlpha) {
  // The selection background is already hidden after activation, before any call to Select.
  EXPECT_FALSE(selectBg->gameObject()->ActiveSelf());
  lockable->SetInteractable(false);
  EXPECT_FALSE(lockable->Interactable());
  EXPECT_TRUE(lockButton->gameObject()->ActiveSelf());
  EXPECT_FALSE(unlocked->ActiveSelf());
  // The label is dimmed to half alpha while locked and returns to 1 below, so the change does not
  // build up over repeated switches.
  EXPECT_FLOAT_EQ(label->GetColor().a, 0.5f);
  lockable->SetInteractable(true);
  EXPECT_TRUE(button->Interactable());
  EXPECT_FALSE(lockButton->gameObject()->ActiveSelf());
  EXPECT_TRUE(unlocked->ActiveSelf());
  EXPECT_FLOAT_EQ(label->GetColor().a, 1.0f);
}

TEST_F(LockableButtonTest, TouchingTheLockShowsTheRequiredLevel) {
  // Show hands over the level before the lock is touched; the hint gets that 5 as its target when
  // the click arrives.
  lockable->Show(5);
  lockable->SetInteractable(false);
  // Raises the click event directly, so no pointer input or frame is needed.
  lockButton->OnClick().Invoke();
  EXPECT_EQ(hint->Target(), 5);
  EXPECT_EQ(hintText->GetText(), "Level 5 required");
}

TEST_F(LockableButtonTest, OptionalPartsMayBeMissing) {
  engine::GameObject* object = engine::GameObject::Create("Bare");
  auto* bare = object->AddComponent<LockableButton>();
  bare->SetText("ignored");
  // Without a label there is nowhere to keep the text, so it reads back as empty.
  EXPECT_EQ(bare->Text(), "");
  bare->SetInteractable(false);
  // Has no check of its own: the call must simply get through without a selection background.
  bare->Select();
  EXPECT_FALSE(bare->Interactable());
}

TEST_F(LockableButtonTest, DestroyingEndsTheLockHandler) {
  // Compared with a count taken beforehand, so other listeners on the lock do not matter.
  int before = lockButton->OnClick().RuntimeListenerCount();
  // Immediate destruction lets the count be read on the next line, without running a frame to its
  // end.
  engine::Object::DestroyImmediate(lockable);
  EXPECT_EQ(lockButton->OnClick().RuntimeListenerCount(), before - 1);
}

} // namespace
