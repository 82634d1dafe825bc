/*
 * Follows a tutorial step through its manager: refused or shown, then pending once completed, then
 * committed to the player's account, with withdrawing, discarding and reverting as the ways back.
 * A pending step already counts as completed for the prerequisites of others, but the account does
 * not list it before a commit. One step can be on screen at a time, so a test has to complete,
 * revert or withdraw it before showing the next. The manager gets its records from a lookup over
 * the fixture's map and reports completions through an event that the fixture collects.
 */
#include "hud/tutorial/TutorialManager.h"

#include "engine/core/Debug.h"
#include "foundation/analytics/AnalyticsSenderEvents.h"
#include "foundation/analytics/BaseAnalyticsEvent.h"
#include "foundation/events/EventHolder.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/RectTransform.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "progression/account/PlayerAccount.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

using Common::Container::ContainerManager;
using Marivel::Application::ApplicationManager;
using Marivel::GUI::Tutorial::TutorialView;
using Marivel::Tutorial::TutorialManager;
using Record = TutorialManager::TutorialRecord;

class TutorialManagerTest : public testing::Test {
protected:
  void SetUp() override {
    account = std::make_shared<Marivel::PlayerAccount>("Dancer");
    // Default settings in a new ApplicationManager replace those of the test before, so the test
    // that switches tutorials off does not affect the ones after it.
    ContainerManager::AddOrReplace<ApplicationManager>(
        std::make_shared<ApplicationManager>(account, Marivel::Application::ApplicationSettings{}, nullptr));
    engine::GameObject* root = engine::GameObject::Create("TutorialView");
    root->AddComponent<engine::RectTransform>();
    view = root->AddComponent<TutorialView>();
    panel = engine::GameObject::Create("Panel", root);
    view->SetObjectToHide(panel);
    // Only 5 and 6 have prerequisites: 5 needs 4, and 6 needs both 4 and 5. The others can be
    // shown at any time the screen is free.
    for (const auto& [id, required] :
         std::map<int, std::vector<int>>{{4, {}}, {5, {4}}, {6, {4, 5}}, {138, {}}, {139, {}}, {140, {}}, {22, {}}}) {
      auto record = std::make_shared<Record>();
      record->id = id;
      record->requiredTutorialsIds = required;
      record->message = "TUTORIAL_" + std::to_string(id);
      records[id] = record;
    }
    // The lookup answers null for an id that is not in the map, which the manager has to treat as
    // an unknown step.
    manager = std::make_unique<TutorialManager>(view, [this](int id) -> std::shared_ptr<const Record> {
      const auto found = records.find(id);
      return found == records.end() ? nullptr : found->second;
    });
    manager->TutorialCompleted.Add([this](int id) { completedEvents.push_back(id); });
  }

  std::shared_ptr<Marivel::PlayerAccount> account;
  TutorialView* view = nullptr;
  engine::GameObject* panel = nullptr;
  std::map<int, std::shared_ptr<Record>> records;
  std::unique_ptr<TutorialManager> manager;
  std::vector<int> completedEvents;
};

TEST_F(TutorialManagerTest, StartsHiddenWithNoStepAndKeepsTheOverlay) {
  EXPECT_FALSE(view->IsShown());
  EXPECT_EQ(manager->CurrentTutorialId(), -1);
}

TEST_F(TutorialManagerTest, ShowsOneStepAtATimeWhenItsPrerequisitesAreDone) {
  // Refused because 4 is not done yet.
  EXPECT_FALSE(manager->ShowTutorial(5));
  EXPECT_TRUE(manager->ShowTutorial(4));
  EXPECT_TRUE(view->IsShown());
  // 138 has no prerequisites, so it is step 4 on screen that keeps it off.
  EXPECT_FALSE(manager->ShowTutorial(138));

  // Pending prerequisites count: 5 may follow 4 at once.
  EXPECT_TRUE(manager->CompleteTutorial(4, false));
  EXPECT_FALSE(view->IsShown());
  EXPECT_TRUE(manager->ShowTutorial(5));
  EXPECT_EQ(manager->CurrentTutorialId(), 5);
  // Completing alone writes nothing to the account; that is left to a commit.
  EXPECT_TRUE(account->CompletedTutorialsIds().empty());
}

TEST_F(TutorialManagerTest, UnknownStepsAreRefusedWithAWarning) {
  // Set up before the call, so that the warning is captured when it is logged.
  engine::LogCapture log;
  EXPECT_FALSE(manager->ShowTutorial(999));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "There are no tutorial with id 999"));
}

TEST_F(TutorialManagerTest, CompletionNeedsTheShownStepUnlessForced) {
  // Collects the data of tutorial step events; other analytics types pass through the same
  // listener and are dropped.
  std::vector<Common::Serialization::Json> sent;
  Common::EventsSystem::EventHolder<Marivel::Analytics::AnalyticsSenderEvents>::Dispatcher()
      .AddListener<Marivel::Analytics::AnalyticsEventType, std::string, bool, Common::Serialization::Json>(
          Marivel::Analytics::AnalyticsSenderEvents::SendEvent,
          [&sent](Marivel::Analytics::AnalyticsEventType type, const std::string&, bool,
                  const Common::Serialization::Json& data) {
            if (type == Marivel::Analytics::AnalyticsEventType::TutorialStep) {
              sent.push_back(data);
            }
          });
  // Nothing is on screen yet, and without force a step has to be the shown one to be completed.
  EXPECT_FALSE(manager->CompleteTutorial(138, false));
  ASSERT_TRUE(manager->ShowTutorial(4));
  EXPECT_TRUE(manager->CompleteTutorial(138, true));
  // A forced completion leaves the shown step alone.
  EXPECT_TRUE(view->IsShown());
  EXPECT_EQ(manager->CurrentTutorialId(), 4);
  EXPECT_TRUE(manager->IsPending(138));
  // Already pending, so even a forced completion is refused, and neither the event nor the report
  // is sent again.
  EXPECT_FALSE(manager->CompleteTutorial(138, true));
  EXPECT_EQ(completedEvents, std::vector<int>{138});
  // Each step that became pending is reported once.
  EXPECT_EQ(sent, (std::vector<Common::Serialization::Json>{{{"completed_step_num", 138}}}));
}

TEST_F(TutorialManagerTest, CommitsMoveStepsIntoTheAccountAndDiscardForgetsThem) {
  // Forced, since neither step was shown.
  manager->CompleteTutorial(4, true);
  manager->CompleteTutorial(5, true);
  engine::LogCapture log;
  EXPECT_TRUE(manager->CommitTutorial(4));
  // The first commit took 4 out of the pending steps, so there is nothing left to commit.
  EXPECT_FALSE(manager->CommitTutorial(4));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Committed tutorial with id 4"));
  EXPECT_TRUE(manager->IsCommitted(4));
  EXPECT_FALSE(manager->IsPending(4));

  manager->DiscardPending();
  EXPECT_FALSE(manager->IsCompleted(5));
  // The discard dropped 5 but not the committed 4, so 5 has its prerequisite and is on offer
  // again.
  EXPECT_TRUE(manager->ShowTutorial(5));

  manager->CompleteTutorial(5, false);
  manager->CompleteTutorial(6, true);
  manager->CommitTutorials();
  // Step 4 from the single commit, then 5 and 6 from committing whatever was pending.
  EXPECT_EQ(account->CompletedTutorialsIds().size(), 3u);
}

TEST_F(TutorialManagerTest, ARangeCommitsInOrderAndStopsAtTheFirstThatIsNotPending) {
  manager->CompleteTutorial(138, true);
  manager->CommitTutorial(138);
  manager->CompleteTutorial(139, true);
  manager->CompleteTutorial(140, true);
  engine::LogCapture log;
  // 138 is committed and no longer pending, so the range ends at its first id, and 139 and 140
  // stay as they were.
  EXPECT_FALSE(manager->CommitTutorialRange({138, 139, 140}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Committing tutorial range: 138, 139, 140"));
  EXPECT_TRUE(manager->IsPending(139));
  EXPECT_TRUE(manager->IsPending(140));

  EXPECT_TRUE(manager->CommitTutorialRange({139, 140}));
  EXPECT_TRUE(manager->IsCommitted(139));
  EXPECT_TRUE(manager->IsCommitted(140));
  // An empty range commits nothing and counts as a failure.
  EXPECT_FALSE(manager->CommitTutorialRange({}));
}

TEST_F(TutorialManagerTest, RevertingMakesAStepNotCompletedWhereverItWas) {
  ASSERT_TRUE(manager->ShowTutorial(22));
  manager->CompleteTutorial(22, false);
  // Here 22 is pending and not yet in the account.
  EXPECT_TRUE(manager->RevertTutorial(22));
  EXPECT_FALSE(manager->IsCompleted(22));
  EXPECT_TRUE(account->CompletedTutorialsIds().empty());
  EXPECT_TRUE(manager->ShowTutorial(22));

  manager->CompleteTutorial(22, false);
  manager->CommitTutorial(22);
  // Now 22 is committed, so the revert has to take it out of the account as well. A further revert
  // finds it nowhere and returns false.
  EXPECT_TRUE(manager->RevertTutorial(22));
  EXPECT_FALSE(manager->IsCommitted(22));
  EXPECT_FALSE(manager->RevertTutorial(22));
}

TEST_F(TutorialManagerTest, SwitchedOffRefusesChangesButStillAnswers) {
  manager->CompleteTutorial(4, true);
  manager->CommitTutorial(4);
  TutorialManager::SetTutorialEnabled(false);
  // The switch is kept in the application settings, not in the manager.
  EXPECT_FALSE(ContainerManager::Get<ApplicationManager>()->GetApplicationSettings().TutorialEnabled);
  EXPECT_FALSE(manager->ShowTutorial(138));
  EXPECT_FALSE(manager->CompleteTutorial(138, true));
  EXPECT_FALSE(manager->RevertTutorial(4));
  // Committed before the switch, 4 still reads as completed: changes are refused, questions are
  // not.
  EXPECT_TRUE(manager->IsCompleted(4));
}

TEST_F(TutorialManagerTest, ReadsTheListTheLoginPutsOnTheAccountLater) {
  // The manager was built in SetUp with an empty account, so it has to read the list when asked
  // and not keep a copy. 21 has no record here and still counts as completed.
  account->SetCompletedTutorialsIds({4, 21});
  EXPECT_TRUE(manager->IsCompleted(21));
  EXPECT_TRUE(manager->ShowTutorial(5));
}

// A screen that goes away takes its step off: not completed, offered again.
TEST_F(TutorialManagerTest, WithdrawingTakesOffOnlyTheStepOnScreen) {
  ASSERT_TRUE(manager->ShowTutorial(4));
  EXPECT_FALSE(manager->WithdrawTutorial(138));
  // -1 is what CurrentTutorialId returns when no step is shown; it must not pass for the step on
  // screen.
  EXPECT_FALSE(manager->WithdrawTutorial(-1));
  EXPECT_TRUE(view->IsShown());
  EXPECT_TRUE(manager->WithdrawTutorial(4));
  EXPECT_FALSE(view->IsShown());
  EXPECT_FALSE(manager->IsCompleted(4));
  EXPECT_TRUE(manager->ShowTutorial(4));
}

TEST_F(TutorialManagerTest, DisposeDestroysTheOverlay) {
  // A Ref turns false once its object is destroyed, so it can be tested after the overlay is gone,
  // unlike the plain view pointer.
  engine::Ref<engine::GameObject> overlay = view->gameObject();
  manager->Dispose();
  engine::HeadlessDriver::Frames(1);
  EXPECT_FALSE(overlay);
}

} // namespace
