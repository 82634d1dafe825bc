/*
 * Runs the profile's tutorial steps against a real tutorial manager that reads its records from a
 * small map instead of game data. The page tutorial gets only step ids and the dialog gets no
 * manager at all, so SetUp has to put the manager in the container before a test uses either.
 * Completed steps are followed in two places: the manager tells which step is on screen, and the
 * account lists those that were committed.
 */
#include "menus/profile/PlayerProfileDialog.h"
#include "menus/profile/ProfilePageTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "hud/tutorial/TutorialManager.h"
#include "hud/tutorial/TutorialView.h"
#include "progression/account/PlayerAccount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace Marivel::MainMenu {
namespace {

using Common::Container::ContainerManager;
using Tutorial::TutorialManager;
using Record = TutorialManager::TutorialRecord;

// The profile's steps: 25 then 26 on the account page, 31 then 32 on the online page, 33 after closing.
class ProfileTutorialsTest : public ::testing::Test {
protected:
  void SetUp() override {
    account = std::make_shared<PlayerAccount>("Dancer");
    // The application manager carries the same account that the tests read the committed steps
    // from.
    ContainerManager::AddOrReplace<Application::ApplicationManager>(
        std::make_shared<Application::ApplicationManager>(account, Application::ApplicationSettings{}, nullptr));
    engine::GameObject* overlay = engine::GameObject::Create("TutorialView");
    overlay->AddComponent<engine::RectTransform>();
    auto* view = overlay->AddComponent<GUI::Tutorial::TutorialView>();
    view->SetObjectToHide(engine::GameObject::Create("Panel", overlay));
    // Each entry maps a step to the steps it requires: 26 waits for 25 and 32 for 31, while 25, 31
    // and 33 can be shown at any time.
    for (const auto& [id, required] :
         std::map<int, std::vector<int>>{{25, {}}, {26, {25}}, {31, {}}, {32, {31}}, {33, {}}}) {
      auto record = std::make_shared<Record>();
      record->id = id;
      record->requiredTutorialsIds = required;
      record->message = "TUTORIAL_" + std::to_string(id);
      records[id] = record;
    }
    tutorials = std::make_shared<TutorialManager>(view, [this](int id) -> std::shared_ptr<const Record> {
      // An unknown id gives null; find is used because operator[] would add an empty record for
      // it.
      const auto found = records.find(id);
      return found == records.end() ? nullptr : found->second;
    });
    ContainerManager::AddOrReplace<TutorialManager>(tutorials);
  }

  std::shared_ptr<PlayerAccount> account;
  std::map<int, std::shared_ptr<Record>> records;
  std::shared_ptr<TutorialManager> tutorials;
};

TEST_F(ProfileTutorialsTest, APageShowsItsFollowUpOnlyAfterItsOwnFirstStep) {
  ProfilePageTutorial page(25, 26);
  page.Run();
  EXPECT_EQ(tutorials->CurrentTutorialId(), 25);
  EXPECT_TRUE(tutorials->CompleteTutorial(25, false));
  EXPECT_EQ(tutorials->CurrentTutorialId(), 26);
  // The wait ended with that completion: finishing 26 shows nothing more.
  EXPECT_TRUE(tutorials->CompleteTutorial(26, false));
  // -1 is what the manager reports when no step is on screen.
  EXPECT_EQ(tutorials->CurrentTutorialId(), -1);

  // Another step completed first ends the wait without the follow-up.
  ProfilePageTutorial online(31, 32);
  online.Run();
  // Step 33 is neither of this page's steps, yet completing it uses up the wait, so completing 31
  // afterwards no longer brings up 32.
  EXPECT_TRUE(tutorials->CompleteTutorial(33, true));
  EXPECT_TRUE(tutorials->CompleteTutorial(31, true));
  EXPECT_NE(tutorials->CurrentTutorialId(), 32);
}

TEST_F(ProfileTutorialsTest, ClosingCommitsStep32OnlyFromTheScreenAndAlwaysTriesStep33) {
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::RectTransform>();
  PlayerProfileDialog* panel = PlayerProfileDialog::Build(*engine::GameObject::Create("Holder", canvas), {});
  panel->Show(account);
  panel->CloseButton()->OnClick().Invoke();
  // Step 32 was not on screen, so this close commits nothing but still goes on to step 33.
  EXPECT_EQ(tutorials->CurrentTutorialId(), 33);
  EXPECT_TRUE(account->CompletedTutorialsIds().empty());

  // With step 32 on screen, closing completes and commits it before step 33.
  EXPECT_TRUE(tutorials->CompleteTutorial(33, false));
  // Step 32 requires 31, so 31 has to be completed before ShowTutorial can accept it.
  tutorials->CompleteTutorial(31, true);
  ASSERT_TRUE(tutorials->ShowTutorial(32));
  panel->Show(account);
  panel->CloseButton()->OnClick().Invoke();
  std::vector<int> committed = account->CompletedTutorialsIds();
  // The order in which steps were committed is not part of the check, so the ids are sorted first.
  std::sort(committed.begin(), committed.end());
  EXPECT_EQ(committed, (std::vector<int>{31, 32, 33}));
  EXPECT_FALSE(tutorials->IsPending(32));
}

} // namespace
} // namespace Marivel::MainMenu
