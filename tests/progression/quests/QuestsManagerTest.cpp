/*
 * Follows a quest from game event to reward: an event on the shared dispatcher is counted for
 * active quests, a quest that reaches its goal can be claimed, and a claim passes through the
 * backend before the quest is marked rewarded. The fixture loads seven quests and one chapter, and
 * the tests steer it by changing the level or the conditions. Daily quests must also be on the
 * visible list, so tests that need them first ask the progress data for an offer.
 */
#include "progression/quests/QuestsManager.h"

#include "foundation/analytics/GameEvents.h"
#include "foundation/application/install/ApplicationInstaller.h"
#include "foundation/events/EventHolder.h"
#include "foundation/serialization/JsonSerializer.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/quests/QuestConditions.h"
#include "progression/quests/QuestsDatabase.h"
#include "tests/foundation/application/StartupServicesFake.h"

#include <gtest/gtest.h>

namespace Marivel {
namespace {

using Common::Serialization::JsonSerializer;

// Answers before returning, so a test can check the outcome right after the claim. The fail flag
// picks which callback runs, and the ids are recorded in both cases.
class FakeQuestsBackend : public IQuestsBackend {
public:
  void CompleteQuests(const std::vector<int>& ids, std::function<void()> onSuccess,
                      std::function<void(const std::string&)> onFailure) override {
    completed.push_back(ids);
    if (fail) {
      onFailure("offline");
    } else {
      onSuccess();
    }
  }
  void RefreshInventoryAndCurrencies() override { ++refreshes; }
  void RefreshPlayerExperience() override { ++refreshes; }

  bool fail = false;
  int refreshes = 0;
  std::vector<std::vector<int>> completed;
};

class QuestsManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The quests differ in what holds them back: 2 needs three reports, 3 needs level 6, and 12
    // needs tutorial 7. Quest 19 counts the other dailies, and its goal of 9 is replaced when
    // dailies are offered.
    QuestsDatabase::SetQuests(JsonSerializer::Deserialize<std::vector<std::shared_ptr<QuestModel>>>(R"([
      {"Id":1,"QuestId":"q_first","QuestType":"Regular","QuestName":"CompleteLevel1","MinLevel":1,"MaxLevel":99,"GoalReports":1},
      {"Id":2,"QuestId":"q_buy","QuestType":"Regular","QuestName":"BuySomething1000","MinLevel":1,"MaxLevel":99,"GoalReports":3},
      {"Id":3,"QuestId":"q_late","QuestType":"Regular","QuestName":"LevelUpLevel2","MinLevel":6,"MaxLevel":99,"GoalReports":1},
      {"Id":10,"QuestId":"d_story","QuestType":"Daily","QuestName":"DailyCompleteStoryLevel","MinLevel":1,"MaxLevel":99,"GoalReports":1},
      {"Id":11,"QuestId":"d_equip","QuestType":"Daily","QuestName":"DailyEquipItem1","MinLevel":1,"MaxLevel":99,"GoalReports":1},
      {"Id":12,"QuestId":"d_tutorial","QuestType":"Daily","QuestName":"DailyLevelUpAbility","MinLevel":1,"MaxLevel":99,"GoalReports":1,"TutorialsToUnlock":[7]},
      {"Id":19,"QuestId":"d_all","QuestType":"Daily","QuestName":"DailyFinishAllDaily","MinLevel":1,"MaxLevel":99,"GoalReports":9}])"));
    LevelsDatabase::SetChapters(JsonSerializer::Deserialize<ChaptersObject>(
        R"({"StoryChapters":[{"Id":1,"GameMode":"Story","LevelsIds":[0,1,2]}],"DanceValleyChapters":[]})"));
    auto& conditions = QuestConditions::Current();
    // These two conditions read the fixture's fields at call time, so a test can change the level
    // midway without installing them again. They are valid only while the fixture lives.
    conditions.PlayerLevel = [this] { return level; };
    conditions.TutorialsEnabled = [this] { return tutorials; };
    conditions.IsTutorialCompleted = [](int) { return false; };
    conditions.IsModeUnlocked = [](GameMode) { return true; };
    manager = std::make_unique<QuestsManager>(backend);
    manager->UpdateActiveQuests();
  }

  // A result of -1 means the quest has no record, which differs from 0, a record whose count was
  // reset.
  int Reports(const std::string& questId) const {
    const auto record = manager->RequestQuestProgressData(questId);
    return record != nullptr ? record->ReportsCount : -1;
  }
  static auto& Bus() { return Common::EventsSystem::EventHolder<GameEvents>::Dispatcher(); }

  int level = 5;
  bool tutorials = true;
  std::shared_ptr<FakeQuestsBackend> backend = std::make_shared<FakeQuestsBackend>();
  std::unique_ptr<QuestsManager> manager;
};

TEST_F(QuestsManagerTest, ReportsCountUpToTheGoalAndOnlyForActiveQuests) {
  // Four purchases meet a goal of 3, so the last one must not be counted.
  for (int i = 0; i < 4; ++i) {
    Bus().Broadcast(GameEvents::BoughtSomething, std::string("5"), 1000, ResourceType::SC);
  }
  EXPECT_EQ(Reports("q_buy"), 3);
  EXPECT_TRUE(manager->RequestQuestProgressData("q_buy")->Done);
  Bus().Broadcast(GameEvents::BoughtSomething, std::string("6"), 1000, ResourceType::HC);
  EXPECT_EQ(Reports("q_buy"), 3);

  Bus().Broadcast(GameEvents::LevelUpCharacter, 2);
  EXPECT_EQ(Reports("q_late"), -1); // level 5 < MinLevel 6: lost
  level = 6;
  // The level is checked when the event arrives: the same event now counts, without another update
  // of the active quests.
  Bus().Broadcast(GameEvents::LevelUpCharacter, 2);
  EXPECT_EQ(Reports("q_late"), 1);
}

TEST_F(QuestsManagerTest, DailiesNeedTheVisibleListAndTheAllDailiesGoalFollowsIt) {
  Bus().Broadcast(GameEvents::EquippedItem, std::string("200"));
  EXPECT_EQ(Reports("d_equip"), -1); // no daily period yet
  // Renewal not allowed, but nothing was ever offered: the first offer is made anyway.
  manager->GetQuestsProgressData()->FindQuestsForMainDailyQuest(false);
  // The tutorial-gated daily is not valid while tutorials are on.
  EXPECT_EQ(*manager->GetQuestsProgressData()->VisibleDailyQuestsIds, (std::vector<int>{10, 11, 19}));
  // The goal becomes the number of other visible dailies, here 10 and 11, so 2 takes the place of
  // the 9 that was loaded.
  EXPECT_EQ(QuestsDatabase::GetQuestById(19)->GoalReports, 2);
  Bus().Broadcast(GameEvents::EquippedItem, std::string("200"));
  EXPECT_EQ(Reports("d_equip"), 1);
}

TEST_F(QuestsManagerTest, TutorialGateCountsPendingAndCommittedSteps) {
  // The fixture answers false for every tutorial; this test needs the default condition, which can
  // consult the tutorial service.
  QuestConditions::Current().IsTutorialCompleted = QuestConditions::Defaults().IsTutorialCompleted;
  // Makes a fresh offer and returns a copy of the visible ids, so the same steps run before and
  // after the service is installed.
  const auto offered = [this] {
    manager->GetQuestsProgressData()->FindQuestsForMainDailyQuest(true);
    return *manager->GetQuestsProgressData()->VisibleDailyQuestsIds;
  };
  EXPECT_EQ(offered(), (std::vector<int>{10, 11, 19}));
  // Step 7 completed in this run, not committed yet: the tutorial service answers for it.
  auto services = std::make_shared<apptest::StartupServicesFake>();
  services->isTutorialCompleted = [](int id) { return id == 7; };
  Application::Install::ApplicationInstaller::SetStartupServices(services);
  // Tutorial 7 is the only one that daily 12 asks for, so it joins the list.
  EXPECT_EQ(offered(), (std::vector<int>{10, 11, 12, 19}));
}

TEST_F(QuestsManagerTest, LevelCompleteReportsTheChapterCountersInOrder) {
  manager->GetQuestsProgressData()->FindQuestsForMainDailyQuest(true);
  // Level 0 is the first of the chapter's levels 0, 1 and 2, so this one event advances both the
  // first-level quest and the story daily.
  Bus().Broadcast(GameEvents::LevelComplete, 0, QTEType::Waterfall);
  EXPECT_EQ(Reports("q_first"), 1);
  EXPECT_EQ(Reports("d_story"), 1);
  Bus().Broadcast(GameEvents::LevelComplete, 1, QTEType::Bubble);
  EXPECT_EQ(Reports("q_first"), 1); // not the chapter's first level, and already done
}

TEST_F(QuestsManagerTest, ClaimingMarksRewardedAndAFailedCallLeavesItClaimable) {
  manager->GetQuestsProgressData()->FindQuestsForMainDailyQuest(true);
  Bus().Broadcast(GameEvents::LevelComplete, 0, QTEType::Bubble);
  backend->fail = true;
  bool called = false;
  bool refused = false;
  manager->CompleteQuests(
      {1}, [&] { called = true; }, [&] { refused = true; });
  EXPECT_FALSE(called);
  EXPECT_TRUE(refused) << "the screen that waits hears of the refusal";
  // The refused claim leaves the record done but not rewarded, which is what lets the same quest
  // be claimed again below.
  EXPECT_FALSE(manager->RequestQuestProgressData("q_first")->Rewarded);
  EXPECT_TRUE(manager->RequestQuestProgressData("q_first")->IsDoneAndNotRewarded());

  backend->fail = false;
  manager->CompleteQuests({1, 10}, [&] { called = true; });
  EXPECT_TRUE(called);
  // One call to each refresh method makes 2, although two quests were claimed together. The
  // refused claim before it refreshed nothing.
  EXPECT_EQ(backend->refreshes, 2);
  EXPECT_TRUE(manager->RequestQuestProgressData("q_first")->Rewarded);
  const auto active = manager->RequestActiveQuests();
  EXPECT_TRUE(std::none_of(active.begin(), active.end(), [](const auto& q) { return q->Id == 1 || q->Id == 10; }));

  // A claimed daily advances the all-dailies quest once; a regular one does not.
  Bus().Broadcast(GameEvents::QuestRewarded, std::string("Q_FIRST"));
  // Quest 10, a daily, has already been claimed above, yet there is still no record here: the
  // all-dailies count follows the QuestRewarded event, not the claim itself.
  EXPECT_EQ(Reports("d_all"), -1);
  Bus().Broadcast(GameEvents::QuestRewarded, std::string("d_story"));
  EXPECT_EQ(Reports("d_all"), 1);
}

TEST_F(QuestsManagerTest, CompletedCountPerTypeLeavesRewardedAndInactiveQuestsOut) {
  using Data::TableDatabase::Records::QuestType;
  manager->GetQuestsProgressData()->FindQuestsForMainDailyQuest(true);
  Bus().Broadcast(GameEvents::LevelComplete, 0, QTEType::Bubble);                         // q_first and d_story done
  Bus().Broadcast(GameEvents::BoughtSomething, std::string("5"), 1000, ResourceType::SC); // q_buy 1 of 3
  EXPECT_EQ(manager->GetAmountOfCompletedQuestsOfType(QuestType::Regular), 1);
  EXPECT_EQ(manager->GetAmountOfCompletedQuestsOfType(QuestType::Daily), 1);
  // A null success callback is accepted.
  manager->CompleteQuests({1}, nullptr);
  EXPECT_EQ(manager->GetAmountOfCompletedQuestsOfType(QuestType::Regular), 0) << "rewarded is no longer active";
  level = 100; // above every MaxLevel: nothing is active
  // The story daily is still done and unclaimed, but level 100 is above its MaxLevel of 99, so it
  // is inactive and left out.
  EXPECT_EQ(manager->GetAmountOfCompletedQuestsOfType(QuestType::Daily), 0);
}

TEST_F(QuestsManagerTest, DailyResetKeepsRecordsAndTheSavedFormUsesShortKeys) {
  manager->GetQuestsProgressData()->FindQuestsForMainDailyQuest(true);
  Bus().Broadcast(GameEvents::LevelComplete, 0, QTEType::Bubble);
  manager->ResetDailyQuests();
  // The reset sets the daily's count to 0 and keeps its record, since a removed one would read -1.
  // The regular quest keeps its count.
  EXPECT_EQ(Reports("d_story"), 0);
  EXPECT_EQ(Reports("q_first"), 1);
  // Three dailies are visible, but only the story one has a record.
  EXPECT_EQ(manager->GetDailyQuests().size(), 1u);
  const auto saved =
      JsonSerializer::Serialize(*manager->GetQuestsProgressData(), Common::Serialization::JsonFormat::Compressed);
  // Records are saved under the text quest id, while PDQI lists the visible dailies by number.
  // After the reset the daily has RC 0 and D false, and its goal stays in GR. These keys are the
  // saved form, so renaming one would leave values in existing saves unread.
  EXPECT_EQ(saved, R"({"QuestsProgress":[{"Id":"q_first","GR":1,"RC":1,"D":true,"R":false},)"
                   R"({"Id":"d_story","GR":1,"RC":0,"D":false,"R":false}],"PDQI":[10,11,19]})");
  const auto read = JsonSerializer::Deserialize<QuestsProgressData>(R"({"QuestsProgress":[]})");
  // A missing list stays without a value instead of turning into an empty list.
  EXPECT_FALSE(read.VisibleDailyQuestsIds.has_value());
}

TEST_F(QuestsManagerTest, DisposeStopsListening) {
  manager->Dispose();
  // The dispatcher is static and still takes events after the manager has let go. This one creates
  // no record, hence -1.
  Bus().Broadcast(GameEvents::LevelComplete, 0, QTEType::Bubble);
  EXPECT_EQ(Reports("q_first"), -1);
}

} // namespace
} // namespace Marivel
