/*
 * Drives the team window through its public handlers and buttons and reads back slots, tiles,
 * boosters and the start event. The fixture fills the catalog and the account first, because Show
 * builds the team from the account's current characters. From there a test empties a slot, picks a
 * dancer for it, and sees which tiles open or lock. The later tests cover what the window shares
 * with the rest of the screen: the info dialog, a tutorial step and the chat panel, each of which
 * has to be left in order when the window closes.
 */
#include "character_menu/team/CharacterSelectionWindow.h"

#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "hud/tutorial/TutorialManager.h"
#include "menus/profile/IChatPanel.h"
#include "progression/catalog/ItemsCatalog.h"
#include "progression/inventory/InventorySlotModel.h"
#include "tests/progression/AccountTestSupport.h"
#include "tests/hud/support/InstalledTutorials.h"

#include <gtest/gtest.h>

namespace Marivel {
namespace {

using Data::TableDatabase::Records::BuffType;

// The account owns two female dancers and one male, and the first female and the male are the
// current team. That leaves f2 as the spare with which to test whether the female tiles are open.
// The window is already shown when a test body starts, so a test that needs a fresh opening must
// hide it first.
class CharacterSelectionWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    ItemsCatalog::SetItems(std::vector<CatalogItem>{
        Testing::Entry("100", "Character",
                       R"({"Type":"Character","Rarity":1,"Sex":"Female","AbilityType":"Heal","DanceType":"HipHop",
                           "InitialDanceAttributes":[{"danceType":"HipHop","bubbleAttributes":{"skill":5,"speed":2}}]})"),
        Testing::Entry("101", "Character",
                       R"({"Type":"Character","Rarity":1,"Sex":"Male","AbilityType":"Heal","DanceType":"Latino",
                           "InitialDanceAttributes":[{"danceType":"Latino","waterfallAttributes":{"speed":3}}]})"),
        Testing::Entry("5001", "Buff",
                       R"({"Type":"Buff","BuffType":"Score","IconAddressable":"Icons/Boosters/Score"})")});
    account = Testing::MakeLocalAccount(std::make_shared<Testing::FakeAccountBackend>());
    account->SetPlayFabId("ME");
    account->Inventory = InventoryModel({std::make_shared<InventorySlotModel>("i1", "5001", 2)});
    female = std::make_shared<Character>("100", "f1");
    male = std::make_shared<Character>("101", "m1");
    otherFemale = std::make_shared<Character>("100", "f2");
    account->Characters = {female, male, otherFemale};
    account->CurrentCharacters = {"f1", "m1"};
    Common::Container::ContainerManager::Get<Application::ApplicationManager>()
        ->GetApplicationSettings()
        .UnlockedModes = {GameMode::DanceValley};
    root = engine::GameObject::Create("Scene");
    root->AddComponent<engine::RectTransform>()->SetSizeDelta({1920.0f, 1080.0f});
    window = CharacterSelectionWindow::Build(*root);
    window->Show();
  }
  // The lookup uses at(), which throws for a dancer without a tile, so only the account's own
  // dancers may be passed and not one lent by a friend.
  bool OwnTileActive(const std::shared_ptr<Character>& dancer) {
    return window->CharacterViews().at(dancer).Get()->TileButton()->Interactable();
  }

  std::shared_ptr<PlayerAccount> account;
  std::shared_ptr<Character> female, male, otherFemale;
  engine::GameObject* root = nullptr;
  CharacterSelectionWindow* window = nullptr;
};

TEST_F(CharacterSelectionWindowTest, TheCurrentTeamFillsBothSlotsAndStartNeedsOneDancerOfEachSex) {
  EXPECT_FALSE(window->SlotView(Sexes::Female)->IsEmpty());
  EXPECT_FALSE(window->SlotView(Sexes::Male)->IsEmpty());
  EXPECT_TRUE(window->StartButton()->Interactable());
  EXPECT_FALSE(OwnTileActive(otherFemale));
  // The female's 5 + 2 and the male's 3 make 10.
  EXPECT_EQ(CharacterSelectionWindow::TeamPower(window->SelectedCharacters()), 10);
  // Emptying the female slot opens the female tiles only; one dancer is no team.
  window->OnCharacterSlotSelected("ME", female);
  EXPECT_FALSE(window->StartButton()->Interactable());
  EXPECT_TRUE(OwnTileActive(otherFemale));
  EXPECT_FALSE(OwnTileActive(male));
  // Two dancers of one sex never make a team either: the slot holds one of them.
  window->OnCharacterSelected("ME", otherFemale);
  // The second pick takes the place of the first in the female slot, so the team stays at two and
  // f1, not f2, is among the started ids.
  window->OnCharacterSelected("ME", female);
  EXPECT_EQ(window->SelectedCharacters().size(), 2u);
  EXPECT_TRUE(window->StartButton()->Interactable());
  std::vector<std::string> started;
  // The listener copies the ids, since the vector it is handed is only a reference for the
  // duration of the call.
  auto connection = window->OnStartButtonClickedEvent().Connect(
      [&started](const std::vector<std::string>& ids, const auto&, const std::string&, const auto&) { started = ids; });
  window->StartButton()->OnClick().Invoke();
  EXPECT_EQ(started, (std::vector<std::string>{"m1", "f1"}));
}

TEST_F(CharacterSelectionWindowTest, AFriendsDancerLocksTheOwnTilesUntilItsSlotIsEmptied) {
  auto lent = std::make_shared<Character>("100", "friend-f");
  // The female slot is emptied first to make room for the friend's dancer, who is female too.
  window->OnCharacterSlotSelected("ME", female);
  window->OnCharacterSelected("FRIEND", lent);
  EXPECT_EQ(window->AskedForHelpFriend(), "FRIEND");
  EXPECT_FALSE(OwnTileActive(otherFemale));
  EXPECT_FALSE(OwnTileActive(male));
  // The owner is written in lower case here, although the dancer was added under "FRIEND": the
  // window compares owner ids without regard to case.
  window->OnCharacterSlotSelected("friend", lent);
  EXPECT_TRUE(window->AskedForHelpFriend().empty());
  EXPECT_EQ(window->FriendsCharacter(), nullptr);
  EXPECT_TRUE(OwnTileActive(otherFemale));
}

TEST_F(CharacterSelectionWindowTest, BoostersAreChosenOnceAndAShowStartsAfresh) {
  BuffView* score = window->BuffTile(BuffType::Score);
  ASSERT_NE(score, nullptr);
  score->BuffToggle()->SetIsOn(true);
  // The toggle has already reported this booster, so the direct call is a second report of the
  // same choice and must not add it twice.
  window->OnBuffSlotSelected(true, score->Target());
  EXPECT_EQ(window->SelectedBuffs().size(), 1u);
  score->BuffToggle()->SetIsOn(false);
  EXPECT_TRUE(window->SelectedBuffs().empty());
  score->BuffToggle()->SetIsOn(true);
  window->OnCharacterSlotSelected("ME", female);
  window->OnCharacterSelected("FRIEND", std::make_shared<Character>("100", "friend-f"));
  // A booster and a friend's dancer are both chosen at this point, so the next Show has something
  // to clear. The two selected characters afterwards are the account's current team again.
  window->BackButton()->OnClick().Invoke();
  EXPECT_FALSE(window->IsShown());
  window->Show();
  EXPECT_TRUE(window->SelectedBuffs().empty());
  EXPECT_TRUE(window->AskedForHelpFriend().empty());
  EXPECT_EQ(window->SelectedCharacters().size(), 2u);
  EXPECT_FALSE(window->Projection()->gameObject()->ActiveSelf());
}

TEST_F(CharacterSelectionWindowTest, InfoDescribesEveryBoosterAndClosesWithTheWindow) {
  ItemsDescriptionPopup::RegisterTemplate();
  engine::GameObject* canvas = engine::GameObject::Create("DialogCanvas");
  canvas->AddComponent<engine::RectTransform>();
  auto* dialogs = canvas->AddComponent<DialogManager>();
  // The canvas and the dialog parent are handed over before Initialize, and all of it before the
  // info button is pressed, because the popup is opened through this manager.
  dialogs->SetCanvas(canvas->AddComponent<engine::Canvas>());
  dialogs->SetDialogParent(canvas->transform());
  dialogs->Initialize();
  window->InfoButton()->OnClick().Invoke();
  ItemsDescriptionPopup* popup = window->InfoPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->TitleLabel(), "Boosters");
  // The catalog holds a single Buff entry, 5001, so "every booster" means one view here.
  ASSERT_EQ(popup->Views().size(), 1u);
  EXPECT_EQ(popup->Views()[0]->Target(), "5001");
  window->Hide();
  // One frame is run before counting, which gives the closing dialog time to leave the manager's
  // list.
  engine::HeadlessDriver::Frames(1);
  EXPECT_EQ(dialogs->CountOpenDialogs(), 0);
}

// The step asking for a dancer from the list belongs to the window: going back takes it off, not
// done, so it neither stays over the screen the player returns to nor blocks that screen's steps.
TEST_F(CharacterSelectionWindowTest, GoingBackTakesTheWindowsStepOffUndone) {
  const auto [view, tutorials] = Testing::InstallTutorials({18, 12});
  ASSERT_TRUE(tutorials->ShowTutorial(18));
  window->BackButton()->OnClick().Invoke();
  EXPECT_EQ(tutorials->CurrentTutorialId(), -1);
  EXPECT_FALSE(view->IsShown());
  EXPECT_FALSE(tutorials->IsCompleted(18));
  // Being able to show step 12 proves that step 18 no longer holds the place of the current
  // tutorial.
  EXPECT_TRUE(tutorials->ShowTutorial(12));

  // A step another screen put up is not the window's to take off.
  window->Show();
  window->Hide();
  EXPECT_EQ(tutorials->CurrentTutorialId(), 12);
  EXPECT_TRUE(view->IsShown());
}

} // namespace
} // namespace Marivel

namespace Marivel {
namespace {

// A chat panel that is up or down, as the window leaves it.
class FakeChatPanel : public MainMenu::IChatPanel {
public:
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  bool IsShown() const override { return shown; }
  void Dispose() override {}
  // Public so that a test can set the starting state, or change it behind the window's back,
  // without going through Show or Hide.
  bool shown = false;
};

// The window has to remember at Show whether the panel was up, and use that memory once. The back
// button restores the panel only in the first round, and the extra Hide finds nothing left to
// restore.
TEST_F(CharacterSelectionWindowTest, TheChatPanelIsPutAwayWhileOpenAndComesBackOnlyIfItWasUp) {
  for (const bool wasUp : {true, false}) {
    SCOPED_TRACE(wasUp);
    // SetUp has already shown the window, so it is hidden before the fake panel is registered. The
    // Show that follows is then a real opening that meets the new panel.
    window->Hide();
    auto chat = std::make_shared<FakeChatPanel>();
    chat->shown = wasUp;
    Common::Container::ContainerManager::AddOrReplace<MainMenu::IChatPanel>(chat);
    window->Show();
    EXPECT_FALSE(chat->shown);
    window->BackButton()->OnClick().Invoke();
    EXPECT_EQ(chat->shown, wasUp);
    // A second hide does not bring it back again.
    chat->shown = false;
    window->Hide();
    EXPECT_FALSE(chat->shown);
  }
}

} // namespace
} // namespace Marivel
