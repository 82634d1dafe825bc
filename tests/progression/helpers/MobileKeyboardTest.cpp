/*
 * Drives a name-entry keyboard through a button click, typed text, submit and cancel, and checks
 * when the player's account takes the new name. The fixture registers an application manager
 * holding the account, then builds one object with a button and the keyboard component. The tests
 * change the open keyboard's state and then tick the engine, since the name is expected to follow
 * only after a frame.
 */
#include "progression/helpers/MobileKeyboard.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "progression/account/PlayerAccount.h"

#include <gtest/gtest.h>

#include <memory>

namespace Marivel::Helpers {
namespace {

class MobileKeyboardTest : public ::testing::Test {
protected:
  void SetUp() override {
    Common::Container::ContainerManager::AddOrReplace(
        std::make_shared<Application::ApplicationManager>(account, Application::ApplicationSettings{}, nullptr));
    auto* object = engine::GameObject::Create("NameButton");
    // The object is inactive while its components are added and set up, so its activation finds
    // the button and the keyboard type already in place.
    object->SetActive(false);
    button = object->AddComponent<engine::Button>();
    keyboard = object->AddComponent<MobileKeyboard>();
    keyboard->SetKeyboardType(engine::TouchScreenKeyboardType::ASCIICapable);
    object->SetActive(true);
  }

  std::shared_ptr<PlayerAccount> account = std::make_shared<PlayerAccount>("Dancer");
  engine::Button* button = nullptr;
  MobileKeyboard* keyboard = nullptr;
};

TEST_F(MobileKeyboardTest, AClickOpensTheKeyboardWithTheNameAndDoneRenamesThePlayer) {
  button->OnClick().Invoke();
  const auto open = engine::TouchScreenKeyboard::Current();
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(keyboard->Keyboard(), open);
  EXPECT_EQ(open->Text(), "Dancer");
  EXPECT_EQ(open->Type(), engine::TouchScreenKeyboardType::ASCIICapable);

  open->SetText("Mira");
  engine::Engine::Tick(1.0f / 60.0f);
  EXPECT_EQ(account->PlayerName(), "Dancer"); // still typing

  open->Submit();
  engine::Engine::Tick(1.0f / 60.0f);
  EXPECT_EQ(account->PlayerName(), "Mira");

  // While the keyboard stays Done its text is taken again on every frame.
  account->SetPlayerName("Other");
  engine::Engine::Tick(1.0f / 60.0f);
  EXPECT_EQ(account->PlayerName(), "Mira");
}

TEST_F(MobileKeyboardTest, ACanceledKeyboardLeavesTheName) {
  keyboard->ShowKeyboard();
  keyboard->Keyboard()->SetText("Nope");
  // Text is entered before the cancel, so the unchanged name shows that typed text is dropped.
  keyboard->Keyboard()->Cancel();
  engine::Engine::Tick(1.0f / 60.0f);
  EXPECT_EQ(account->PlayerName(), "Dancer");
}

} // namespace
} // namespace Marivel::Helpers
