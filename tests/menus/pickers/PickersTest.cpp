/*
 * Tests the two pickers, one for marker families and one for difficulties: which toggles are
 * locked or shown, and when a choice raises an event. The fixture builds both under one root and
 * connects handlers that append each event to a vector, so a test can compare the whole sequence
 * of choices. Locks depend on the arguments of SetInteractable and, when tutorials count, on the
 * account's progress and the application settings.
 */
#include "menus/pickers/DifficultyLevelSelectionView.h"
#include "menus/pickers/QTESelectionView.h"

#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/RectTransform.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "tests/progression/AccountTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace Marivel::MainMenu {
namespace {

class PickersTest : public ::testing::Test {
protected:
  void SetUp() override {
    account = Testing::MakeLocalAccount(std::make_shared<Testing::FakeAccountBackend>());
    root = engine::GameObject::Create("Root");
    root->AddComponent<engine::RectTransform>();
    families = QTESelectionView::Build(*root, "Families");
    difficulties = DifficultyLevelSelectionView::Build(*root, "Difficulties");
    familyConnection = families->OnQTEModeSelectedEvent.Connect([this](QTEType type) { picked.push_back(type); });
    difficultyConnection = difficulties->OnDifficultyLevelSelectedEvent.Connect(
        [this](StageDifficulty level) { levels.push_back(level); });
  }

  // Returns a reference, so a test changes the settings the running application uses.
  Application::ApplicationSettings& Settings() {
    return Common::Container::ContainerManager::Get<Application::ApplicationManager>()->GetApplicationSettings();
  }
  bool Locked(QTEType type) {
    // A frame runs first, so that the toggle can bring its marker up to date.
    engine::HeadlessDriver::Frames(1);
    return families->ToggleOf(type)->LockMarker()->ActiveSelf();
  }

  std::shared_ptr<PlayerAccount> account;
  engine::GameObject* root = nullptr;
  QTESelectionView* families = nullptr;
  DifficultyLevelSelectionView* difficulties = nullptr;
  std::vector<QTEType> picked;
  std::vector<StageDifficulty> levels;
  // Declared after the vectors that the handlers fill, so both connections are destroyed before
  // them.
  engine::Connection familyConnection;
  engine::Connection difficultyConnection;
};

TEST_F(PickersTest, TutorialDependedFamiliesWaitForTheirTutorialLevel) {
  // The flags are indexed by the numeric value of the family. Only Waterfall is finished, so the
  // other two stay locked.
  account->TutorialModeFinished[static_cast<std::size_t>(QTEType::Waterfall)] = true;
  families->SetInteractable(true, true);
  EXPECT_FALSE(Locked(QTEType::Waterfall));
  EXPECT_TRUE(Locked(QTEType::Bubble));
  EXPECT_TRUE(Locked(QTEType::Reflect));
  Settings().EventTutorialEnabled = false;
  // The call is repeated so that the changed setting is applied to the toggles.
  families->SetInteractable(true, true);
  for (QTEType type : {QTEType::Bubble, QTEType::Waterfall, QTEType::Reflect}) {
    EXPECT_FALSE(Locked(type)) << static_cast<int>(type);
  }
}

TEST_F(PickersTest, SelectionRaisesOnlyWhenAToggleTurnsOn) {
  // With false as the second argument tutorials do not count, so families can be chosen although
  // none is finished.
  families->SetInteractable(true, false);
  families->SelectMode(QTEType::Reflect);
  families->SelectMode(QTEType::Waterfall);
  // Moving from Reflect to Waterfall also turns Reflect off, and that adds no third entry.
  EXPECT_EQ(picked, (std::vector<QTEType>{QTEType::Reflect, QTEType::Waterfall}));
  // Locking clears the selection, shows every lock and raises nothing.
  families->SetInteractable(false, false);
  // Beat is what the picker reports when no family is selected.
  EXPECT_EQ(families->SelectedMode(), QTEType::Beat);
  EXPECT_TRUE(Locked(QTEType::Bubble) && Locked(QTEType::Waterfall) && Locked(QTEType::Reflect));
  families->SetInteractable(true, false);
  families->SelectMode(QTEType::Beat);
  EXPECT_EQ(families->SelectedMode(), QTEType::Beat);
  // Choosing Beat selects nothing and raises nothing, so the count stays at the two earlier
  // choices.
  EXPECT_EQ(picked.size(), 2u);

  difficulties->SetInteractable(true);
  difficulties->SelectMode(StageDifficulty::Medium);
  // Medium is already on, so choosing it again adds no second event.
  difficulties->SelectMode(StageDifficulty::Medium);
  EXPECT_EQ(levels, std::vector<StageDifficulty>{StageDifficulty::Medium});
  difficulties->SetAvailableLevels({StageDifficulty::Easy, StageDifficulty::Hard});
  // A level outside the list loses its toggle even though it was the one selected.
  EXPECT_FALSE(difficulties->ToggleOf(StageDifficulty::Medium)->gameObject()->ActiveSelf());
  EXPECT_TRUE(difficulties->ToggleOf(StageDifficulty::Hard)->gameObject()->ActiveSelf());
}

} // namespace
} // namespace Marivel::MainMenu
