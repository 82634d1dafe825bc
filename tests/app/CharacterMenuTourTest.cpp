// The character menu's screens, drawn the way the game draws them (SDL's offscreen driver): the
// dancer grid with each filter, a dancer in detail, the four training modes, the staff selection,
// the training result and the qualification raised, in English (1920x1080) and Russian (1280x720).

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/economy/MarketCategory.h"
#include "backend/economy/PlayFabEconomyManager.h"
#include "backend/user/PlayFabUserManager.h"
#include "character_menu/equipment/EquipmentView.h"
#include "character_menu/equipment/PersonnelSelectionPopup.h"
#include "character_menu/leveling/CharacterLevelingResultPopup.h"
#include "character_menu/leveling/CharacterLevelingView.h"
#include "character_menu/leveling/QualificationUpPopup.h"
#include "character_menu/leveling/TrainItemView.h"
#include "character_menu/menu/CharacterGrid.h"
#include "character_menu/menu/CharacterMenu.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/testing/HeadlessDriver.h"
#include "foundation/application/ISceneLoadingView.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/popups/ClickPreventerPopup.h"
#include "hud/tutorial/TutorialManager.h"
#include "progression/account/PlayerAccount.h"
#include "progression/dancers/Character.h"
#include "tests/app/support/TourFixture.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Common::Container::ContainerManager;
using namespace Marivel;

// Runs the same tour once per language. The helpers turn popups and backend callbacks into waits,
// so the test body reads as a straight sequence of steps.
class CharacterMenuTour : public Testing::TourFixture<testing::TestWithParam<engine::SystemLanguage>> {
protected:
  void SetUp() override {
    // The debug backend takes the resource cheat the tour pays its purchases with.
    engine::Application::SetDebugBuild(true);
    // A fatal assertion inside Open returns only from Open; the wrapper makes SetUp stop as well,
    // before the start-up begins.
    ASSERT_NO_FATAL_FAILURE(Open("charmenu", GetParam(), {.pause = std::chrono::microseconds(300), .patience = 3000}));
    StartUpToLogIn();
  }

  // Waits until no ClickPreventerPopup is open, or there is no dialog manager, then runs four more
  // frames. The result of the wait is not checked, so a timeout does not fail the test here.
  void Settle() {
    RunUntil([] { return Dialogs() == nullptr || Dialogs()->GetDialog<ClickPreventerPopup>() == nullptr; });
    Frames(4);
  }

  // Makes a callback-style request blocking: the request gets a callback that sets a flag, and
  // frames run until the flag is set. An answer given inside the call itself also works, because
  // the flag is read only afterwards.
  void Backend(const std::function<void(std::function<void()>)>& call) {
    bool answered = false;
    call([&answered] { answered = true; });
    ASSERT_TRUE(RunUntil([&answered] { return answered; }));
  }

  // Buys one item at a time and waits for each answer before the next purchase. The error callback
  // records the message but never calls done, so a refused purchase also fails the wait in
  // Backend.
  void Buy(const std::string& item, MarketCategory store, const std::string& currency, int price, int times) {
    for (int i = 0; i < times; ++i) {
      Backend([&](auto done) {
        PlayFabEconomyManager::PurchaseItem(
            item, store, currency, price, [done](const platform::playfab::PurchaseItemResult&) { done(); },
            [](const platform::playfab::PlayFabError& e) { ADD_FAILURE() << e.ErrorMessage; });
      });
    }
  }

  void Shoot(const std::string& screen) {
    Frames(3);
    Capture(screen);
  }
};

TEST_P(CharacterMenuTour, Screens) {
  ASSERT_TRUE(RunUntil([this] { return startedUp; }));
  // The screens themselves, without the tutorial's messages over them.
  Tutorial::TutorialManager::SetTutorialEnabled(false);
  const auto account = PlayFabUserManager::Account();
  ASSERT_NE(account, nullptr);
  // The tour starts from at least two dancers, which must be in the account before the shopping
  // begins.
  ASSERT_TRUE(RunUntil([&] { return account->Characters.size() >= 2; }));
  // The purchases below cost 1740 SC (4 x 100 + 2 x 150 + 2 x 120 + 800) and 310 HC (12 x 5 +
  // 250), well within the amounts requested here.
  Backend([](auto done) { PlayFabCloudScriptManager::Cheats_ChangeResources("SC", 20000, true, done); });
  Backend([](auto done) { PlayFabCloudScriptManager::Cheats_ChangeResources("HC", 2000, true, done); });
  Buy("3001", MarketCategory::Market, "SC", 100, 4);
  Buy("3002", MarketCategory::Market, "SC", 150, 2);
  Buy("3003", MarketCategory::Market, "SC", 120, 2);
  Buy("4001", MarketCategory::Resources, "HC", 5, 12);
  Buy("2001", MarketCategory::SocialHub, "SC", 800, 1);
  Buy("1003", MarketCategory::DanceValley, "HC", 250, 1);
  Backend([](auto done) { PlayFabUserManager::RefreshInventoryAndCurrencies(done); });
  // The exact counts confirm that the purchases have reached the account before the menu is opened
  // on it.
  ASSERT_TRUE(RunUntil([&] { return account->Characters.size() == 3 && account->Personnel.size() == 1; }));

  engine::SceneManager::LoadScene(CharacterMenu::SCENE_NAME);
  // The menu component sits on an object that bears the scene's own name, so finding that object
  // also tells that the scene has loaded.
  ASSERT_TRUE(RunUntil([] { return engine::HeadlessDriver::Find(CharacterMenu::SCENE_NAME) != nullptr; }));
  auto* menu = engine::HeadlessDriver::Find(CharacterMenu::SCENE_NAME)->GetComponent<CharacterMenu>();
  ASSERT_NE(menu, nullptr);
  // A loading view that is not registered counts as finished; otherwise the wait lasts until it is
  // hidden, so that it does not cover the first picture.
  RunUntil([] {
    const auto loading = ContainerManager::Find<Application::ISceneLoadingView>();
    return loading == nullptr || !loading->IsShown();
  });
  Shoot("grid");
  menu->Grid()->FemaleToggle()->SetIsOn(true);
  Shoot("grid-female");
  menu->Grid()->MaleToggle()->SetIsOn(true);
  Shoot("grid-male");
  menu->Grid()->MaleToggle()->SetIsOn(false);

  std::shared_ptr<Character> mira;
  for (const auto& character : account->Characters) {
    // The dancer is picked by id, so the order of the account's list does not matter. With no
    // match the pointer stays null and the assertion below ends the test.
    if (character->Id == "1001") mira = character;
  }
  ASSERT_NE(mira, nullptr);
  menu->SelectCharacter(mira);
  // The grid being hidden marks the switch to the detail view; Settle then waits for the click
  // blocker before the picture.
  ASSERT_TRUE(RunUntil([&] { return !menu->IsGridShown(); }));
  Settle();
  Shoot("detail");

  menu->Equipment()->OnSlotClicked(PersonnelType::Agent, mira);
  auto* selection = Dialogs()->GetDialog<PersonnelSelectionPopup>();
  ASSERT_NE(selection, nullptr);
  // Guards the front() call below, which is undefined on an empty list.
  ASSERT_FALSE(selection->PersonnelViews().empty());
  // The candidate is only selected here, so the picture shows the popup with a choice made;
  // OnConfirm then applies it.
  selection->OnCandidateClicked(selection->PersonnelViews().front()->Target());
  Shoot("staff-selection");
  selection->OnConfirm();
  Settle();

  menu->OpenCharacterExperienceLeveling();
  // Two presses on the first training item choose an amount before the picture and the level-up.
  menu->Leveling()->Grid()->Views().front()->IncreaseButton()->OnClick().Invoke();
  menu->Leveling()->Grid()->Views().front()->IncreaseButton()->OnClick().Invoke();
  Shoot("leveling-experience");
  menu->Leveling()->LevelUpButton()->OnClick().Invoke();
  Settle();
  auto* result = Dialogs()->GetDialog<CharacterLevelingResultPopup>();
  ASSERT_NE(result, nullptr);
  // Lets the filling finish, so the picture shows its end state rather than a moment within it.
  RunUntil([result] { return !result->IsFilling(); });
  Shoot("leveling-result");
  // Clears the result popup away, so it does not lie over the training screens that follow.
  Dialogs()->CloseAllOpenedDialogs();

  menu->OpenCharacterAbilityLeveling();
  // The ability and staff screens are filled in and pictured without pressing the level-up button,
  // so those trainings are not carried out.
  menu->Leveling()->AutoButton()->OnClick().Invoke();
  Shoot("leveling-ability");
  // Opens the training of the Agent slot, so it has to come after the staff selection confirmed
  // above.
  menu->OpenPersonnelLeveling(mira, PersonnelType::Agent);
  menu->Leveling()->AutoButton()->OnClick().Invoke();
  Shoot("leveling-staff");
  menu->OpenQualificationLeveling();
  menu->Leveling()->AutoButton()->OnClick().Invoke();
  Shoot("leveling-qualification");
  // Unlike the two screens before it, this training is carried out, because the next picture needs
  // the popup it raises.
  menu->Leveling()->LevelUpButton()->OnClick().Invoke();
  Settle();
  ASSERT_NE(Dialogs()->GetDialog<QualificationUpPopup>(), nullptr);
  Shoot("qualification-up");

  camera->WriteMissingArt("charmenu");
  EXPECT_TRUE(camera->Clean()) << camera->Report();
}

// The last argument gives the runs the suffixes En and Ru. Every language but English is named Ru,
// so a third one needs its own branch to keep the test names unique.
INSTANTIATE_TEST_SUITE_P(Languages, CharacterMenuTour,
                         testing::Values(engine::SystemLanguage::English, engine::SystemLanguage::Russian),
                         [](const auto& info) { return info.param == engine::SystemLanguage::English ? "En" : "Ru"; });

} // namespace
