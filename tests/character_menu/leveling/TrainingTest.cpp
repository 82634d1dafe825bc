/*
 * Follows training drinks from the choice to the request. TrainDrinksChooser trims a selection to
 * the experience the top level still needs, TrainItemModel keeps each amount in range, and the
 * grid sorts the kinds and passes on their changes. The view turns the same choice into a target
 * level, a price and a sent list. Its tests share a fixture that fills a small experience table
 * and builds the view; Open then shows it over a FakeState that records what Upgrade receives.
 * Tests about tutorial steps install the tutorials before calling Open, because showing the view
 * has to meet a running manager.
 */
#include "character_menu/leveling/BaseLevelingViewState.h"
#include "character_menu/leveling/CharacterLevelingView.h"
#include "character_menu/leveling/TrainDrinksChooser.h"
#include "character_menu/leveling/TrainingItemsGrid.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/tables/TDB.h"
#include "hud/tutorial/TutorialManager.h"
#include "progression/experience/AbilityExperienceModel.h"
#include "progression/leveling/ExperienceTable.h"
#include "tests/progression/AccountTestSupport.h"
#include "tests/hud/support/InstalledTutorials.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Marivel {
namespace {

using Kinds = std::vector<std::shared_ptr<TrainItemModel>>;

// Ids come from the position in the list, so the first pair is k0 whatever its experience, and the
// expected strings below rely on that. Each kind has 9 units in stock, and SetSelectedAmount cuts
// a larger choice to 9.
Kinds Chosen(std::vector<std::pair<int, int>> experienceAndUnits) {
  Kinds kinds;
  for (const auto& [experience, units] : experienceAndUnits) {
    kinds.push_back(std::make_shared<TrainItemModel>("k" + std::to_string(kinds.size()), "", 9, experience));
    kinds.back()->SetSelectedAmount(units);
  }
  return kinds;
}

// Every entry ends with a space, the last one too, so expected texts need the trailing blank and
// an empty list gives "".
std::string Sent(const std::vector<ItemIdAndAmount>& drinks) {
  std::string text;
  for (const auto& drink : drinks) text += drink.Id + "x" + std::to_string(drink.Amount) + " ";
  return text;
}

// The chooser takes the weakest drinks first and stops once the gap to the top is covered. In the
// first case 120 is needed: five units of 10 give 50, the remaining 70 takes two units of 50, and
// the units of 100 are not touched. The last unit may overshoot, as rounding down would leave the
// top level unreached.
TEST(TrainDrinksChooser, SendsOnlyWhatTheTopLevelStillNeeds) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> kinds;
    int top;
    int present;
    const char* sent;
  };
  const Case cases[] = {
      {"surplus kinds stay home", {{100, 5}, {10, 5}, {50, 5}}, 120, 0, "k1x5 k2x2 "},
      {"present experience counts", {{10, 5}, {50, 5}, {100, 5}}, 120, 60, "k0x5 k1x1 "},
      {"a selection below the top goes whole", {{10, 2}, {50, 1}}, 120, 0, "k0x2 k1x1 "},
      {"already at the top sends nothing", {{10, 5}}, 120, 120, ""},
      {"no top row sends everything chosen", {{10, 3}, {50, 2}}, -1, 40, "k0x3 k1x2 "},
      {"unchosen kinds are not sent", {{10, 0}, {50, 1}}, 120, 0, "k1x1 "},
      {"equal experience keeps the listed order", {{50, 1}, {50, 1}}, 60, 0, "k0x1 k1x1 "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Sent(TrainDrinksChooser::Choose(Chosen(c.kinds), c.top, c.present)), c.sent) << c.name;
  }
}

// With two units in stock, the first decrease at 0 changes nothing, the increase gives 1, the
// maximize gives 2, the next increase is stopped by the stock, and -4 is raised to 0. Three of the
// five calls move the amount, hence three reports.
TEST(TrainItems, ChoicesStayInRangeAndOnlyRealChangesAreReported) {
  TrainItemModel model("3001", "", 2, 100);
  int changes = 0;
  auto connection = model.OnSelectedAmountChangedEvent.Connect([&changes] { ++changes; });
  model.DecreaseAmount();
  model.IncreaseAmount();
  model.MaximizeAmount();
  model.IncreaseAmount();
  model.SetSelectedAmount(-4);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(model.SelectedAmount(), 0);

  // With an empty stock the upper limit is 0 as well, so an increase has nowhere to go.
  TrainItemModel none("3002", "", 0, 100);
  none.IncreaseAmount();
  EXPECT_EQ(none.SelectedAmount(), 0);
}

TEST(TrainItems, GridSortsByExperienceAndReportsEveryChange) {
  auto* grid = engine::GameObject::Create("Grid")->AddComponent<TrainingItemsGrid>();
  // k0 and k2 have equal experience, which checks that the sort keeps their listed order behind
  // the weaker k1.
  const Kinds kinds = Chosen({{50, 0}, {10, 0}, {50, 0}});
  grid->Show(kinds);
  ASSERT_EQ(grid->TrainItemModels().size(), 3u);
  EXPECT_EQ(grid->TrainItemModels()[0]->ItemId, "k1");
  EXPECT_EQ(grid->TrainItemModels()[1]->ItemId, "k0");
  EXPECT_EQ(grid->TrainItemModels()[2]->ItemId, "k2");
  int changes = 0;
  auto connection = grid->OnSelectedDrinksChangedEvent.Connect([&changes] { ++changes; });
  kinds[0]->IncreaseAmount();
  EXPECT_EQ(changes, 1);
  grid->UnselectAllItems();
  EXPECT_EQ(changes, 3); // the real change, then the closing raise
  grid->UnselectAllItems();
  EXPECT_EQ(changes, 4); // nothing changed, still one raise
  // Each of the three kinds goes from 0 to its full 9 and reports it, and one closing raise
  // follows, taking the count from 4 to 8.
  grid->SelectAllItems();
  EXPECT_EQ(grid->GetGeneralExperience(), 9 * 10 + 9 * 50 + 9 * 50);
  grid->Hide();
  // The model outlives the grid's display and its amount still drops from 9 to 8, so the unchanged
  // count shows that Hide let go of the models' events.
  kinds[0]->DecreaseAmount();
  EXPECT_EQ(changes, 8); // three changes and the closing raise before the hide; none after
}

// A mode that offers fixed kinds and remembers what it was asked to send.
class FakeState : public BaseLevelingViewState {
public:
  // The base gets null for both of its arguments, so the tests stay with the members overridden
  // here and the result dialog event.
  FakeState(Kinds offered) : BaseLevelingViewState(nullptr, nullptr), kinds(std::move(offered)) {}
  Kinds GetTrainItems() const override { return kinds; }
  void Upgrade(const Drinks& drinks) override { sent.push_back(drinks); }
  bool HasExperienceItems() const override { return !kinds.empty(); }

  Kinds kinds;
  std::vector<Drinks> sent;
};

// The experience table is filled before the view is built, and Open must run before a test touches
// model or state, which are null until then. The view is a raw pointer to a component on the root
// object, while the fixture shares ownership of the model and the state.
class LevelingViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Levels 1..4 at 0, 100, 300 and 600, the second and third priced in two currencies.
    ExperienceTable::SetAbilityLevels(
        {{1, 0, {}}, {2, 100, {{"SC", 50}}}, {3, 300, {{"SC", 70}, {"HC", 2}}}, {4, 600, {}}});
    auto* root = engine::GameObject::Create("Root");
    root->AddComponent<engine::RectTransform>();
    view = LevelingView::Build<CharacterLevelingView>(*root);
  }

  void Open(int experience, Kinds kinds) {
    model = std::make_shared<AbilityExperienceModel>(1, experience);
    // The level is worked out from the experience by hand, so that both agree by the time Show
    // reads the model.
    model->Level = model->GetLevelByExperience(experience);
    state = std::make_shared<FakeState>(std::move(kinds));
    view->Show(LevelingViewData{state, model, "Train"});
  }

  // The shipped tutorial, done up to the step that opens this view.
  std::shared_ptr<Tutorial::TutorialManager> TutorialUpToTraining() {
    account = Testing::MakeLocalAccount(std::make_shared<Testing::FakeAccountBackend>());
    // With 37 to 40 already done, 41 is the step that comes up when the view opens. The account is
    // kept in the fixture so that it lives as long as the test.
    account->CompletedTutorialsIds() = {37, 38, 39, 40};
    return Testing::InstallTutorials().manager;
  }
  // The manager sits in a global container, so it is removed after each test to keep its tutorial
  // state out of the next one.
  void TearDown() override { Common::Container::ContainerManager::Remove<Tutorial::TutorialManager>(); }

  CharacterLevelingView* view = nullptr;
  std::shared_ptr<AbilityExperienceModel> model;
  std::shared_ptr<FakeState> state;
  std::shared_ptr<PlayerAccount> account;
};

// Experience lying exactly on a threshold targets that level, and anything beyond it targets the
// next one. From 0, two units give 100 and level 2, while three give 150 and already lead to level
// 3. Nine units give 450, which is past 300 and so targets 4, and at 600 there is no higher level
// to aim for.
TEST_F(LevelingViewTest, TargetLevelLeadsTowardsAPartlyFilledLevelAndStopsAtTheTop) {
  struct Case {
    int experience;
    int chosen; // units of 50
    int target;
  };
  const Case cases[] = {{0, 0, 1}, {0, 2, 2}, {0, 3, 3}, {100, 0, 2}, {150, 0, 3}, {0, 9, 4}, {600, 0, 4}};
  for (const auto& c : cases) {
    Open(c.experience, Chosen({{50, 0}}));
    state->kinds.front()->SetSelectedAmount(c.chosen);
    EXPECT_EQ(view->GetTargetLevel(), c.target) << c.experience << " + " << c.chosen;
  }
}

TEST_F(LevelingViewTest, PricesAddUpPerCurrencyOverTheLevelsReached) {
  Open(0, Chosen({{50, 0}}));
  EXPECT_FALSE(view->LevelUpButton()->Interactable());
  EXPECT_EQ(view->GetPricesForTargetLevel()->size(), 0u);
  // Seven units give 350, past the 300 of level 3, so the prices of levels 2 and 3 are added: SC
  // 50 + 70 = 120, and HC 2 from level 3 alone. Level 4 has no price and adds nothing.
  state->kinds.front()->SetSelectedAmount(7);
  const auto prices = *view->GetPricesForTargetLevel();
  ASSERT_EQ(prices.size(), 2u);
  EXPECT_EQ(prices[0], PlayFabPrice("SC", 120));
  EXPECT_EQ(prices[1], PlayFabPrice("HC", 2));
  EXPECT_TRUE(view->LevelUpButton()->Interactable());
  EXPECT_NE(view->LevelUpButtonText()->GetText().find("120 <sprite="), std::string::npos);
}

TEST_F(LevelingViewTest, ARefusedClickSendsNothingAndKeepsTheChoice) {
  Open(0, Chosen({{50, 0}}));
  state->kinds.front()->SetSelectedAmount(20);
  int asked = 0;
  // The request arrives by reference, and the view reads Refused after the listeners have run.
  // Only the first click is refused, so the second shows that the kept choice can still be sent.
  auto connection = view->OnRaiseLevelClickedEvent.Connect([&asked](RaiseLevelRequest& request) {
    ++asked;
    request.Refused = asked == 1;
  });
  view->OnLevelUpButtonClicked();
  EXPECT_TRUE(state->sent.empty());
  // The 20 asked for was cut to the 9 in stock, and the refusal leaves that amount as it was.
  EXPECT_EQ(state->kinds.front()->SelectedAmount(), 9);
  view->OnLevelUpButtonClicked();
  ASSERT_EQ(state->sent.size(), 1u);
  // 600 to the top: twelve units of 50, of the nine chosen all go.
  EXPECT_EQ(Sent(state->sent.front()), "k0x9 ");
}

// The shipped training steps, as a new player meets them in this view: the hint waits for a drink
// with the drinks in reach, level up is pointed at next, and closing the view leads on.
TEST_F(LevelingViewTest, TheTrainingTutorialWaitsForADrinkThenPointsAtLevelUpAndTheClose) {
  const auto tutorials = TutorialUpToTraining();
  const auto record = [](int id) {
    return Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetRecord<Tutorial::TutorialManager::TutorialRecord>(id);
  };

  Open(0, Chosen({{50, 0}}));
  ASSERT_EQ(tutorials->CurrentTutorialId(), 41);
  ASSERT_TRUE(tutorials->CompleteTutorial(41));
  ASSERT_EQ(tutorials->CurrentTutorialId(), 42);
  ASSERT_NE(record(42), nullptr);
  EXPECT_FALSE(record(42)->UseScreenBlocker()) << "the drinks the hint asks for are out of reach";
  EXPECT_FALSE(record(42)->HasOkButton()) << "an OK would end the hint before a drink is chosen";
  state->kinds.front()->IncreaseAmount();
  ASSERT_EQ(tutorials->CurrentTutorialId(), 43);
  EXPECT_EQ(record(43)->PointedObjectName(), "LevelUpButton");

  view->OnLevelUpButtonClicked();
  EXPECT_EQ(state->sent.size(), 1u);
  // FakeState only records the drinks and opens no result dialog, so the event of its closing is
  // raised by hand to move the tutorial on.
  state->RaiseLevelingResultDialogClosedEvent();
  ASSERT_EQ(tutorials->CurrentTutorialId(), 44);
  ASSERT_TRUE(tutorials->CompleteTutorial(44));
  ASSERT_EQ(tutorials->CurrentTutorialId(), 45);
  EXPECT_EQ(record(45)->PointedObjectName(), "CloseButton");
  EXPECT_FALSE(record(45)->HasOkButton()) << "an OK would end the step before the view is closed";
  view->OnCloseButtonClicked();
  EXPECT_EQ(tutorials->CurrentTutorialId(), 46);
}

TEST_F(LevelingViewTest, LeavingTheViewTakesTheDrinkHintOff) {
  const auto tutorials = TutorialUpToTraining();
  Open(0, Chosen({{50, 0}}));
  ASSERT_TRUE(tutorials->CompleteTutorial(41));
  ASSERT_EQ(tutorials->CurrentTutorialId(), 42);
  view->Hide();
  // -1 means that no step is current. Step 42 goes without being marked as done, so it is still
  // open for a later visit.
  EXPECT_EQ(tutorials->CurrentTutorialId(), -1);
  EXPECT_FALSE(tutorials->IsCompleted(42));
}

} // namespace
} // namespace Marivel
