/*
 * Drives the cheats panel over a running game: who may open it, how it completes levels, what a
 * failed call leaves behind and how a typed amount becomes a balance. A test fills the panel,
 * presses one of its buttons and runs frames until the panel or the account shows the outcome,
 * since backend answers arrive on worker threads. Outcomes are read from the account where
 * possible, so what the panel merely displays does not count as success.
 */
#include "tests/game/economy/EconomyWorld.h"

#include "backend/requests/PlayFabApi.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/popups/ClickPreventerPopup.h"
#include "menus/cheats/CheatsButton.h"
#include "menus/cheats/CheatsDialog.h"
#include "progression/chapters/LevelsDatabase.h"

#include <algorithm>

namespace economytest {
namespace {

using Marivel::CheatsDialog;

class Cheats : public EconomyWorld {
protected:
  void SetUp() override {
    // The base goes first: Server() dereferences the local backend, and start-up is what brings
    // that up.
    EconomyWorld::SetUp();
    // The cheat completes levels faster than anyone dances them.
    Server().SetDanceTimeCheck(platform::playfab::DanceTimeCheck::Off);
  }
  static bool Completed(int levelId) {
    const auto& levels = Account()->CompletedLevels;
    return std::any_of(levels.begin(), levels.end(), [levelId](const auto& level) { return level.Id == levelId; });
  }
  static bool Blocked() { return Dialogs()->GetDialog<Marivel::ClickPreventerPopup>() != nullptr; }
};

TEST_F(Cheats, TheButtonOpensThePanelOnlyInADebugBuild) {
  engine::GameObject* object = engine::GameObject::Create("CheatsButton");
  object->AddComponent<engine::Button>();
  auto* button = object->AddComponent<Marivel::CheatsButton>();
  button->OnClick();
  auto* dialog = Dialogs()->GetDialog<CheatsDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Label("PlayerId"), "Player Id: " + Account()->PlayFabId());
  EXPECT_EQ(dialog->Label("ToggleEventTutorialButton"), "Disable event tutorial") << "right as it opens";
  // The first panel has to be gone, with two frames to let it go, or the lookup after the second
  // press would find it instead of a new one.
  dialog->Close();
  Settle(2);

  // The same component is pressed again after the flag changes, so the flag has to be read at the
  // press and not kept from creation. The next test's SetUp sets it back.
  engine::Application::SetDebugBuild(false);
  button->OnClick();
  EXPECT_EQ(Dialogs()->GetDialog<CheatsDialog>(), nullptr);
  // Reached some other way, a release build's panel closes itself at once.
  Dialogs()->OpenCheatsPopup();
  Settle(2);
  EXPECT_EQ(Dialogs()->GetDialog<CheatsDialog>(), nullptr);
}

TEST_F(Cheats, CompletingLevelsCompletesEveryListedLevelTheLastOneIncluded) {
  auto* dialog = Dialogs()->OpenCheatsPopup();
  ASSERT_NE(dialog, nullptr);
  auto levels = Marivel::LevelsDatabase::GetAllStoryLevels();
  ASSERT_GE(levels.size(), 3u);
  levels.resize(3);
  dialog->Levels()->Show(levels);
  // Three levels give four buttons: one for each level and a last one for the whole list, which is
  // the one pressed here.
  ASSERT_EQ(dialog->Levels()->RatingButtons().size(), 4u);
  dialog->Levels()->RatingButtons().back()->OnClick().Invoke();
  EXPECT_TRUE(Blocked());
  ASSERT_TRUE(RunUntil([&] { return !dialog->Levels()->Running(); }));
  Settle();
  EXPECT_FALSE(Blocked());
  EXPECT_FLOAT_EQ(dialog->Levels()->Progress(), 1.0f);
  for (const auto& level : levels) {
    EXPECT_TRUE(Completed(level->Id)) << "level " << level->Id;
  }
}

TEST_F(Cheats, AFailedCompletionClosesTheBlockerAndSaysSo) {
  auto* dialog = Dialogs()->OpenCheatsPopup();
  ASSERT_NE(dialog, nullptr);
  dialog->Levels()->Show({Marivel::LevelsDatabase::GetAllStoryLevels().front()});
  // The client goes only once the panel is open and the level listed, so the completion alone
  // meets its absence. No frame runs after the press, so the failure has to be handled inside it.
  Marivel::PlayFabApi::SetClient(nullptr);
  dialog->Levels()->RatingButtons().front()->OnClick().Invoke();
  EXPECT_FALSE(dialog->Levels()->Running());
  EXPECT_FALSE(Blocked());
  EXPECT_FALSE(dialog->Levels()->MessageLabel().empty());
}

TEST_F(Cheats, ABalanceIsSetByTheDifferenceAndThePresentOneSendsNothing) {
  auto* dialog = Dialogs()->OpenCheatsPopup();
  ASSERT_NE(dialog, nullptr);
  dialog->Resources()->Show();
  // Pairs a model with its view by index, so both lists must keep the same order. An unknown code
  // gives nullptr.
  auto rowOf = [&](const char* code) -> Marivel::CheatsInputView* {
    const auto& models = dialog->Resources()->Models();
    for (std::size_t i = 0; i < models.size(); ++i) {
      if (Common::EnumName(models[i]->Type) == code) return dialog->Resources()->Views()[i];
    }
    return nullptr;
  };
  ASSERT_NE(rowOf("HC"), nullptr);
  // A new account has 50 HC, so 800 is a raise of 750 and the 500 after it a cut of 300: both
  // signs of the difference are tried.
  rowOf("HC")->Field()->SetText("800");
  rowOf("HC")->RefreshButton()->OnClick().Invoke();
  ASSERT_TRUE(RunUntil([] { return Balance("HC") == 800; }));
  rowOf("HC")->Field()->SetText("500");
  rowOf("HC")->RefreshButton()->OnClick().Invoke();
  ASSERT_TRUE(RunUntil([] { return Balance("HC") == 500; }));

  // 500 over 500 is a difference of 0. The SC change pressed after it gives the test something to
  // wait for, after which HC must still read 500.
  rowOf("HC")->Field()->SetText("500");
  rowOf("HC")->RefreshButton()->OnClick().Invoke();
  rowOf("SC")->Field()->SetText("lots"); // not a number: the balance goes to 0
  rowOf("SC")->RefreshButton()->OnClick().Invoke();
  ASSERT_TRUE(RunUntil([] { return Balance("SC") == 0; }));
  EXPECT_EQ(Balance("HC"), 500);
  EXPECT_EQ(Marivel::CheatsInputView::ParseAmount("12"), 12);
  // Too large for a 32-bit int: it has to read as 0, like text that is no number, and must not
  // wrap or stop at the maximum.
  EXPECT_EQ(Marivel::CheatsInputView::ParseAmount("99999999999"), 0);
}

} // namespace
} // namespace economytest
