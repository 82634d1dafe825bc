// The character menu against the local backend: the game starts as the binary does (a new
// account with its two starting dancers), the test buys drinks, shards, staff and a dancer, and
// drives the menu the way the player does.

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/economy/MarketCategory.h"
#include "backend/economy/PlayFabEconomyManager.h"
#include "backend/user/PlayFabUserManager.h"
#include "character_menu/cards/CharacterAttributesView.h"
#include "character_menu/experience/ExperienceBar.h"
#include "character_menu/cards/ShardsBar.h"
#include "engine/ui/Text.h"
#include "character_menu/equipment/EquipmentView.h"
#include "character_menu/equipment/PersonnelSelectionPopup.h"
#include "character_menu/leveling/CharacterLevelingResultPopup.h"
#include "character_menu/leveling/CharacterLevelingView.h"
#include "character_menu/leveling/QualificationUpPopup.h"
#include "character_menu/leveling/TrainItemView.h"
#include "character_menu/menu/CharacterGrid.h"
#include "character_menu/menu/CharacterMenu.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/HeadlessDriver.h"
#include "foundation/application/ApplicationConstants.h"
#include "foundation/application/ISceneLoadingView.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/popups/ClickPreventerPopup.h"
#include "foundation/popups/ConfirmationPopup.h"
#include "foundation/popups/WarningPopupView.h"
#include "game/startup/StartupComposition.h"
#include "progression/account/PlayerAccount.h"
#include "progression/catalog/CharacterInventoryItem.h"
#include "progression/dancers/Character.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace {

using Common::Container::ContainerManager;
using engine::HeadlessDriver;
using namespace Marivel;

// Looked up anew on each call; the result is null while no manager is registered, which Settled
// allows for.
std::shared_ptr<DialogManager> Dialogs() { return ContainerManager::Find<DialogManager>(); }

// Frames with short real waits (the backend answers on the frame loop, files on a worker) until
// `done`; false when it never came.
bool RunUntil(const std::function<bool()>& done, int frames = 3000) {
  // The condition is tested before each step, so one that already holds costs no frame, and once
  // more after the last step. The default limit is 3000 steps of 0.05 s: 150 seconds of game time
  // and at least 0.6 seconds of real waiting.
  for (int i = 0; i < frames; ++i) {
    if (done()) {
      return true;
    }
    HeadlessDriver::Step(0.05f);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return done();
}

// The click preventer is open while a chain of backend calls runs, so its absence means the chain
// has ended. RunUntil tests before its first step, so waiting on this after a click relies on the
// click opening the preventer at once.
bool Settled() {
  const auto dialogs = Dialogs();
  return dialogs == nullptr || dialogs->GetDialog<ClickPreventerPopup>() == nullptr;
}

// Starts the whole game for each test and hands it an account with two dancers and money in both
// currencies. `account` is the client's copy and Stored reads the backend's, so a test can check
// that the two agree after an action.
class CharacterMenuBackend : public testing::Test {
protected:
  void SetUp() override {
    dataDir = std::filesystem::path(testing::TempDir()) /
              ("charmenu-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A folder from an earlier run would bring back its dancers, items and money, and the exact
    // counts in the tests would be off.
    std::filesystem::remove_all(dataDir);
    engine::PlayerPrefs::SetDataFolder(dataDir);
    // The debug backend takes the resource cheat the test pays its purchases with.
    engine::Application::SetDebugBuild(true);
    Game::StartupComposition::Register();
    Application::ApplicationConstants::SetVintaroRoot(std::string("file://") + MARIVEL_SOURCE_DIR + "/content");
    engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
    for (const char* name : {"CharacterCreationMenu", "MainMenu", "GameInstaller"}) {
      engine::SceneManager::RegisterScene(name, [this](engine::Scene&) {
        // Arrival in any of the three scenes counts as started; which one start-up picks does not
        // matter to these tests.
        started = true;
        if (const auto loading = ContainerManager::Find<Application::ISceneLoadingView>()) {
          loading->Hide();
        }
      });
    }
    engine::SceneManager::LoadScene("ApplicationInstaller");
    ASSERT_TRUE(RunUntil([this] { return started; }));
    account = PlayFabUserManager::Account();
    ASSERT_NE(account, nullptr);
    // The dancers are waited for as well as the account, because tests look up 1001 and 1002
    // straight away.
    ASSERT_TRUE(RunUntil([this] { return account->Characters.size() == 2; }));
    // The flag gives the direction: true adds the amount, false takes it away.
    Backend([](auto done) { PlayFabCloudScriptManager::Cheats_ChangeResources("SC", 20000, true, done); });
    Backend([](auto done) { PlayFabCloudScriptManager::Cheats_ChangeResources("HC", 2000, true, done); });
    // The cheats change the balances on the backend; this refresh, which must come after them,
    // brings the new amounts into `account`, where Coins reads them.
    Backend([](auto done) { PlayFabUserManager::RefreshInventoryAndCurrencies(done); });
  }

  void TearDown() override { std::filesystem::remove_all(dataDir); }

  // One backend call that answers through `done`.
  void Backend(const std::function<void(std::function<void()>)>& call) {
    // The callback writes to this local, so the method stays here until the answer has come.
    bool answered = false;
    call([&answered] { answered = true; });
    ASSERT_TRUE(RunUntil([&answered] { return answered; }));
  }

  // Buys one unit per call and waits for each before the next, then refreshes once so that
  // `account` shows the items and the lower balance. A refused purchase reports the backend's
  // message, and the wait for `bought` then fails too.
  void Buy(const std::string& item, MarketCategory store, const std::string& currency, int price, int times) {
    for (int i = 0; i < times; ++i) {
      bool bought = false;
      PlayFabEconomyManager::PurchaseItem(
          item, store, currency, price, [&bought](const platform::playfab::PurchaseItemResult&) { bought = true; },
          [](const platform::playfab::PlayFabError& error) { ADD_FAILURE() << error.ErrorMessage; });
      ASSERT_TRUE(RunUntil([&bought] { return bought; }));
    }
    bool refreshed = false;
    PlayFabUserManager::RefreshInventoryAndCurrencies([&refreshed] { refreshed = true; });
    ASSERT_TRUE(RunUntil([&refreshed] { return refreshed; }));
  }

  // The menu's object bears the same name as its scene. The result is null when the object or its
  // component is not there after three frames, so callers assert on it.
  CharacterMenu* OpenMenu() {
    engine::SceneManager::LoadScene(CharacterMenu::SCENE_NAME);
    HeadlessDriver::Frames(3);
    auto* object = HeadlessDriver::Find(CharacterMenu::SCENE_NAME);
    return object != nullptr ? object->GetComponent<CharacterMenu>() : nullptr;
  }

  // Searches by catalog id, which names the kind of dancer; the backend's records are matched by
  // InstanceId instead. Null when the account has no such dancer, which is how the sale test sees
  // that one is gone.
  std::shared_ptr<Character> Dancer(const std::string& catalogId) const {
    for (const auto& character : account->Characters) {
      if (character->Id == catalogId) return character;
    }
    return nullptr;
  }

  // The dancer as the backend stores it.
  Social::SaveData::CharacterSaveData Stored(const std::string& instanceId) {
    // Stays a default record when no stored dancer has this id; only a missing answer is reported
    // as a failure.
    Social::SaveData::CharacterSaveData found;
    bool read = false;
    PlayFabCloudScriptManager::GetPlayerDataFromFireBase([&](const FireBasePlayerData& data) {
      for (const auto& record : data.PlayerCharacters) {
        if (record.InstanceId == instanceId) found = record;
      }
      read = true;
    });
    // An ASSERT cannot be used here, since GoogleTest's fatal assertions return without a value
    // and this method has to return a record.
    EXPECT_TRUE(RunUntil([&read] { return read; }));
    return found;
  }

  // Selection is finished when the grid has given way to the dancer and no click preventer is left
  // open.
  void Select(CharacterMenu& menu, const std::shared_ptr<Character>& dancer) {
    menu.SelectCharacter(dancer);
    ASSERT_TRUE(RunUntil([&] { return !menu.IsGridShown() && Settled(); }));
  }

  // Chooses `units` of the grid's first kind and clicks level-up; waits for the chain to end.
  void Train(CharacterMenu& menu, int units) {
    // Needs a leveling page to be open already, with at least one kind of item on offer.
    auto* leveling = menu.Leveling();
    ASSERT_NE(leveling, nullptr);
    ASSERT_FALSE(leveling->Grid()->TrainItemModels().empty());
    auto& kind = *leveling->Grid()->TrainItemModels().front();
    for (int i = 0; i < units; ++i) {
      leveling->Grid()->Views().front()->IncreaseButton()->OnClick().Invoke();
    }
    // The clicks go to the view and the amount is read from the model, so this shows that each
    // click got through and none was refused.
    ASSERT_EQ(kind.SelectedAmount(), units);
    leveling->LevelUpButton()->OnClick().Invoke();
    ASSERT_TRUE(RunUntil([] { return Settled(); }));
  }

  // The client's balance, which can lag behind the backend until the next refresh.
  int Coins() { return account->GetCurrencyByPlayFabName("SC")->Value; }

  std::filesystem::path dataDir;
  bool started = false;
  std::shared_ptr<PlayerAccount> account;
};

TEST_F(CharacterMenuBackend, TrainingShowsWhatTheBackendCharged) {
  Buy("3001", MarketCategory::Market, "SC", 100, 10);
  auto* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  const auto mira = Dancer("1001");
  ASSERT_NE(mira, nullptr);
  Select(*menu, mira);
  menu->OpenCharacterExperienceLeveling();
  // Taken after the drinks are bought, so the difference is the price of the training alone.
  const int coinsBefore = Coins();
  // Three drinks of 100: levels 2 to 6 (50 + 100 + 150 + 200 + 250 coins).
  Train(*menu, 3);
  EXPECT_EQ(coinsBefore - Coins(), 750);
  EXPECT_EQ(account->Inventory.GetAmountOfItem("3001"), 7);
  const auto stored = Stored(mira->InstanceId);
  // The client has to match the backend first; the fixed level 6 below then pins down both.
  EXPECT_EQ(mira->ExperienceModel.Level, stored.Level);
  EXPECT_EQ(mira->ExperienceModel.Experience, stored.Experience);
  EXPECT_EQ(stored.Level, 6);
  EXPECT_NE(menu->AttributesView()->CharacterLevelText()->GetText().find("6"), std::string::npos);
  // The card names the dancer's ability and tells what it does.
  const auto* ability = menu->SelectedCharacter()->Ability();
  ASSERT_NE(ability, nullptr);
  EXPECT_FALSE(ability->Name().empty());
  EXPECT_EQ(menu->AttributesView()->AbilityNameText()->GetText(), ability->Name());
  EXPECT_EQ(menu->AttributesView()->AbilityDescriptionText()->GetText(), ability->Description());
  // The small bars follow the dancer's own level and ability level.
  EXPECT_EQ(menu->SmallExperienceBar()->Target().get(), &mira->ExperienceModel);
  // Addresses are compared, so a bar bound to a copy with equal numbers would fail.
  EXPECT_EQ(menu->SmallAbilityBar()->Target().get(), &mira->AbilityExperienceModel);
  ASSERT_NE(menu->TopBar(), nullptr) << "the scene carries the menu's top bar";
  auto* popup = Dialogs()->GetDialog<CharacterLevelingResultPopup>();
  ASSERT_NE(popup, nullptr);
  // The result popup fills its bar over several frames, so the pulses can be counted only when it
  // has stopped.
  ASSERT_TRUE(RunUntil([popup] { return !popup->IsFilling(); }));
  // One pulse for each level gained: from 1 to 6 makes five.
  EXPECT_EQ(popup->PulseCount(), 5);
  EXPECT_EQ(popup->NewLevelText()->GetText(), "6");
  // Closed so that the next GetDialog finds the popup of the second training and not this one.
  popup->CloseButton()->OnClick().Invoke();
  HeadlessDriver::Frames(2);

  // All seven chosen, but level 10 (the cap at this qualification) needs six: one stays home.
  menu->Leveling()->AutoButton()->OnClick().Invoke();
  menu->Leveling()->LevelUpButton()->OnClick().Invoke();
  ASSERT_TRUE(RunUntil([] { return Settled(); }));
  EXPECT_EQ(account->Inventory.GetAmountOfItem("3001"), 1);
  EXPECT_EQ(mira->ExperienceModel.Level, 10);
  EXPECT_EQ(Stored(mira->InstanceId).Level, 10);
  popup = Dialogs()->GetDialog<CharacterLevelingResultPopup>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(RunUntil([popup] { return !popup->IsFilling(); }));
  // From level 6 to 10 makes four pulses.
  EXPECT_EQ(popup->PulseCount(), 4);
}

TEST_F(CharacterMenuBackend, HomeLeadsToTheMainMenu) {
  auto* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(menu->Home(), nullptr);
  // SetUp's start has already set the flag, so without this the wait below would succeed at once.
  started = false;
  menu->Home()->OnClicked();
  EXPECT_TRUE(RunUntil([this] { return started; })) << "home did not load the main menu";
}

TEST_F(CharacterMenuBackend, UncoveredPriceSendsNothingAndKeepsTheChoice) {
  Buy("3001", MarketCategory::Market, "SC", 100, 3);
  // Takes away all but 100 coins. That pays for level 2 at 50, but not for level 3 on top of it,
  // as 50 + 100 = 150.
  Backend([this](auto done) { PlayFabCloudScriptManager::Cheats_ChangeResources("SC", Coins() - 100, false, done); });
  Backend([](auto done) { PlayFabUserManager::RefreshInventoryAndCurrencies(done); });
  ASSERT_EQ(Coins(), 100);
  auto* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  const auto mira = Dancer("1001");
  Select(*menu, mira);
  menu->OpenCharacterExperienceLeveling();
  auto* leveling = menu->Leveling();
  leveling->Grid()->Views().front()->IncreaseButton()->OnClick().Invoke();
  leveling->Grid()->Views().front()->IncreaseButton()->OnClick().Invoke();
  // Begins just before the click, so the log holds nothing from the purchases or the opening of
  // the menu.
  engine::LogCapture log;
  leveling->LevelUpButton()->OnClick().Invoke();
  // The frames give a request or a second warning time to turn up before the test looks for them.
  HeadlessDriver::Frames(5);
  ASSERT_TRUE(RunUntil([] { return Settled(); }));
  // One warning, nothing asked of the backend: the drinks are all there and still chosen.
  EXPECT_NE(Dialogs()->GetDialog<WarningPopupView>(), nullptr);
  EXPECT_EQ(Dialogs()->CountOpenDialogs(), 1);
  EXPECT_EQ(account->Inventory.GetAmountOfItem("3001"), 3);
  for (const auto& entry : log.Entries()) {
    EXPECT_EQ(entry.text.find("raiseCharacterExperienceLevel"), std::string::npos) << entry.text;
  }
  EXPECT_EQ(Stored(mira->InstanceId).Level, 1);
  EXPECT_EQ(leveling->Grid()->TrainItemModels().front()->SelectedAmount(), 2);
}

TEST_F(CharacterMenuBackend, AbilityAndQualificationFollowTheBackend) {
  Buy("3002", MarketCategory::Market, "SC", 150, 2);
  Buy("4001", MarketCategory::Resources, "HC", 5, 40);
  auto* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  const auto mira = Dancer("1001");
  Select(*menu, mira);
  menu->OpenCharacterAbilityLeveling();
  const int abilityBefore = mira->AbilityExperienceModel.Experience;
  Train(*menu, 2);
  const auto stored = Stored(mira->InstanceId);
  // How much two drinks give is not fixed here: the experience has to rise, and level and
  // experience have to equal what the backend stored.
  EXPECT_GT(mira->AbilityExperienceModel.Experience, abilityBefore);
  EXPECT_EQ(mira->AbilityExperienceModel.Level, stored.AbilityLevel);
  EXPECT_EQ(mira->AbilityExperienceModel.Experience, stored.AbilityExperience);
  EXPECT_EQ(account->Inventory.GetAmountOfItem("3002"), 0);

  // The shard counter: 40 held against the 10 the first step asks; after the raise the next step's
  // running total less what she spent.
  auto* barObject = engine::GameObject::Create("ShardsBarProbe");
  auto* label = barObject->AddComponent<engine::Text>();
  auto* bar = barObject->AddComponent<ShardsBar>();
  // The bar is built by hand with only a label, and is shown again after the raise to see the
  // changed numbers.
  bar->Setup(nullptr, label);
  bar->Show(mira);
  // The held amount stands inside the colour tag and the required one after it, so this matches 40
  // of 10 whatever the colour is.
  EXPECT_NE(label->GetText().find(">40</color>/10"), std::string::npos) << label->GetText();

  menu->OpenQualificationLeveling();
  // Only the shards of her dance type are offered.
  ASSERT_EQ(menu->Leveling()->Grid()->TrainItemModels().size(), 1u);
  EXPECT_EQ(menu->Leveling()->Grid()->TrainItemModels().front()->ItemId, "4001");
  menu->Leveling()->AutoButton()->OnClick().Invoke();
  menu->Leveling()->LevelUpButton()->OnClick().Invoke();
  ASSERT_TRUE(RunUntil([] { return Settled(); }));
  const auto raised = Stored(mira->InstanceId);
  EXPECT_GT(raised.Qualification, 1);
  EXPECT_EQ(mira->QualificationExperienceModel.Level, raised.Qualification);
  EXPECT_EQ(mira->QualificationExperienceModel.Experience, raised.QualificationExperience);
  bar->Show(mira);
  // The next step asks for a running total of 70, less what has gone in already: with 40 spent, 30
  // would still be needed.
  EXPECT_EQ(ShardsBar::RequiredShards(*mira), 70 - raised.QualificationExperience);
  // The held number turns red because the shards left no longer cover the requirement.
  EXPECT_NE(label->GetText().find("FF0000"), std::string::npos) << label->GetText();
  auto* popup = Dialogs()->GetDialog<QualificationUpPopup>();
  ASSERT_NE(popup, nullptr);
  // Several steps at once: the popup names where she started and the final step.
  EXPECT_EQ(popup->Data().OldLevel, 0);
  EXPECT_EQ(popup->CurrentText()->GetText(), mira->QualificationExperienceModel.GetDisplayName(raised.Qualification));
}

TEST_F(CharacterMenuBackend, StaffTrainingAndSlots) {
  Buy("2001", MarketCategory::SocialHub, "SC", 800, 1);
  Buy("3003", MarketCategory::Market, "SC", 120, 3);
  // The agent is waited for in `account`, since the selection popup and the id read below depend
  // on it.
  ASSERT_TRUE(RunUntil([this] { return account->Personnel.size() == 1; }));
  auto* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  const auto mira = Dancer("1001");
  const auto teo = Dancer("1002");
  Select(*menu, mira);
  menu->Equipment()->OnSlotClicked(PersonnelType::Agent, mira);
  auto* popup = Dialogs()->GetDialog<PersonnelSelectionPopup>();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->PersonnelViews().size(), 1u);
  // Clicking a candidate only marks the choice; the confirmation that follows puts the agent in
  // the slot.
  popup->OnCandidateClicked(popup->PersonnelViews().front()->Target());
  popup->OnConfirm();
  const std::string agent = account->Personnel.front()->InstanceId;
  // Each test of this condition is a backend read with a wait of its own, so the outer limit is
  // cut to 200.
  ASSERT_TRUE(RunUntil([&] { return Stored(mira->InstanceId).CurrentEquipment.at(0) == agent; }, 200));
  EXPECT_EQ(mira->CurrentEquipment.at(0), agent);

  menu->OpenPersonnelLeveling(mira, PersonnelType::Agent);
  ASSERT_EQ(menu->SelectedPersonnel(), account->Personnel.front());
  const int levelBefore = menu->SelectedPersonnel()->ExperienceModel.Level;
  Train(*menu, 3);
  // Read through the account by id and not through the menu's selection, so it is the account's
  // own entry that must have risen.
  EXPECT_GT(account->GetPersonnelByInstanceId(agent)->ExperienceModel.Level, levelBefore);
  EXPECT_EQ(account->Inventory.GetAmountOfItem("3003"), 0);

  // On another dancer the agent already at work is not offered.
  menu->Back();
  Select(*menu, teo);
  menu->Equipment()->OnSlotClicked(PersonnelType::Agent, teo);
  popup = Dialogs()->GetDialog<PersonnelSelectionPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->PersonnelViews().empty());
  // Confirming with nobody chosen must leave the popup open, as the next check shows.
  popup->OnConfirm();
  EXPECT_NE(Dialogs()->GetDialog<PersonnelSelectionPopup>(), nullptr);
}

TEST_F(CharacterMenuBackend, SaleRemovesTheDancerOnceAndARefusalSaysWhy) {
  Buy("1003", MarketCategory::DanceValley, "HC", 250, 1);
  ASSERT_TRUE(RunUntil([this] { return account->Characters.size() == 3; }));
  auto* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->Grid()->CharacterViews().size(), 3u);
  const auto lua = Dancer("1003");
  ASSERT_NE(lua, nullptr);
  Select(*menu, lua);
  const int coinsBefore = Coins();
  menu->RemoveSelectedCharacter();
  auto* confirm = Dialogs()->GetDialog<ConfirmationPopup>();
  ASSERT_NE(confirm, nullptr);
  confirm->YesButton()->OnClick().Invoke();
  // A finished sale leads back to the grid, so both the grid and the end of the backend chain are
  // waited for.
  ASSERT_TRUE(RunUntil([&] { return menu->IsGridShown() && Settled(); }));
  // `lua` still holds the sold dancer, so the sale is checked by looking her up in the account
  // again.
  EXPECT_EQ(Dancer("1003"), nullptr);
  EXPECT_EQ(account->Characters.size(), 2u);
  EXPECT_EQ(menu->Grid()->CharacterViews().size(), 2u);
  EXPECT_EQ(Coins() - coinsBefore, 600);
  // No warning is open after a good sale, so the one found at the end must come from the refusal.
  EXPECT_EQ(Dialogs()->GetDialog<WarningPopupView>(), nullptr);

  // The last male dancer cannot go: he stays, and the player is told.
  const auto teo = Dancer("1002");
  Select(*menu, teo);
  menu->RemoveSelectedCharacter();
  Dialogs()->GetDialog<ConfirmationPopup>()->YesButton()->OnClick().Invoke();
  // A refusal leads back to the grid as well, so the wait is the same; what tells the two apart is
  // that he is still in the account and a warning is open.
  ASSERT_TRUE(RunUntil([&] { return menu->IsGridShown() && Settled(); }));
  EXPECT_NE(Dancer("1002"), nullptr);
  EXPECT_NE(Dialogs()->GetDialog<WarningPopupView>(), nullptr);
}

} // namespace
