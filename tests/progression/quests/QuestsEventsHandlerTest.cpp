/*
 * Checks which quest counters move when game events are broadcast. The setup makes one quest for
 * each counter name, and the test sends an event and compares all counters with a copy taken
 * before it, so an unexpected advance fails just as a missing one does. Events travel through the
 * shared dispatcher, and results are read from the quests manager. The manager must therefore
 * exist, with its active quests updated, before the first broadcast.
 */
#include "progression/quests/QuestsEventsHandler.h"

#include "foundation/analytics/GameEvents.h"
#include "foundation/events/EventHolder.h"
#include "foundation/serialization/JsonSerializer.h"
#include "progression/quests/QuestConditions.h"
#include "progression/quests/QuestsDatabase.h"
#include "progression/quests/QuestsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Marivel {
namespace {

using Common::Serialization::JsonSerializer;

// Neither callback is ever called here, so a claim made through this backend would never finish;
// these tests only count reports.
class NoBackend : public IQuestsBackend {
public:
  void CompleteQuests(const std::vector<int>&, std::function<void()>,
                      std::function<void(const std::string&)>) override {}
  void RefreshInventoryAndCurrencies() override {}
  void RefreshPlayerExperience() override {}
};

// One active quest per counter these events feed, each far from its goal, so every report shows.
class QuestsEventsHandlerTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string quests = "[";
    int id = 1;
    for (const char* name : Counters) {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      // "DailyMultiplayerDance" becomes a daily quest and the other names become regular ones.
      const bool daily = std::string(name).rfind("Daily", 0) == 0;
      if (id > 1) {
        quests += ",";
      }
      quests += R"({"Id":)" + std::to_string(id) + R"(,"QuestId":")" + name + R"(","QuestType":")" +
                (daily ? "Daily" : "Regular") + R"(","QuestName":")" + name +
                R"(","MinLevel":1,"MaxLevel":99,"GoalReports":100})";
      ++id;
    }
    QuestsDatabase::SetQuests(JsonSerializer::Deserialize<std::vector<std::shared_ptr<QuestModel>>>(quests + "]"));
    auto& conditions = QuestConditions::Current();
    // The conditions are reached through a static call, so the fixture sets them for itself. Level
    // 5 lies within the 1 to 99 of every quest, and tutorials and modes hold nothing back.
    conditions.PlayerLevel = [] { return 5; };
    conditions.TutorialsEnabled = [] { return false; };
    conditions.IsTutorialCompleted = [](int) { return true; };
    conditions.IsModeUnlocked = [](GameMode) { return true; };
    manager = std::make_unique<QuestsManager>(backend);
    manager->UpdateActiveQuests();
    // Daily quests count only once they are on the visible list, so the offer is made here.
    manager->GetQuestsProgressData()->FindQuestsForMainDailyQuest(true);
  }

  std::map<std::string, int> Counts() const {
    std::map<std::string, int> counts;
    for (const char* name : Counters) {
      const auto record = manager->RequestQuestProgressData(name);
      // A quest without a record yet reads as 0, which gives each map the same set of names.
      counts[name] = record != nullptr ? record->ReportsCount : 0;
    }
    return counts;
  }
  static auto& Bus() { return Common::EventsSystem::EventHolder<GameEvents>::Dispatcher(); }

  static constexpr const char* Counters[] = {
      "CollectExp25",          "CollectExp75",          "ScoreSMarks",
      "ScoreSMarks3",          "ScoreSMarks5",          "FirstMultiplayerDance",
      "DailyMultiplayerDance", "MultiplayerFirstPlace", "UpgradeEnergyLimiter150"};
  std::shared_ptr<NoBackend> backend = std::make_shared<NoBackend>();
  std::unique_ptr<QuestsManager> manager;
};

TEST_F(QuestsEventsHandlerTest, Thresholds) {
  struct Case {
    const char* name;
    std::function<void()> broadcast;
    std::vector<std::string> advanced;
  };
  const std::vector<Case> cases = {
      {"24 experience", [] { Bus().Broadcast(GameEvents::CollectExp, 24); }, {}},
      {"25 experience", [] { Bus().Broadcast(GameEvents::CollectExp, 25); }, {"CollectExp25"}},
      {"74 experience", [] { Bus().Broadcast(GameEvents::CollectExp, 74); }, {"CollectExp25"}},
      {"75 experience", [] { Bus().Broadcast(GameEvents::CollectExp, 75); }, {"CollectExp25", "CollectExp75"}},
      {"an S", [] { Bus().Broadcast(GameEvents::SMarkGot); }, {"ScoreSMarks", "ScoreSMarks3", "ScoreSMarks5"}},
      {"first place",
       [] { Bus().Broadcast(GameEvents::MultiplayerLevelComplete, 1); },
       {"FirstMultiplayerDance", "DailyMultiplayerDance", "MultiplayerFirstPlace"}},
      {"second place",
       [] { Bus().Broadcast(GameEvents::MultiplayerLevelComplete, 2); },
       {"FirstMultiplayerDance", "DailyMultiplayerDance"}},
      {"limits below 150",
       [] {
         Bus().Broadcast(GameEvents::EnergyLimitChanged, std::vector<int>{100, 149});
       },
       {}},
      {"two limits from 150",
       [] {
         // Two limits reach 150, yet the counter moves by one: it counts events, not limits.
         Bus().Broadcast(GameEvents::EnergyLimitChanged, std::vector<int>{90, 150, 200});
       },
       {"UpgradeEnergyLimiter150"}},
      {"no limits", [] { Bus().Broadcast(GameEvents::EnergyLimitChanged, std::vector<int>{}); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Counts carry over from case to case, so the starting point is read afresh each time.
    // CollectExp25, for example, has reached 3 by the end, well short of its goal of 100.
    std::map<std::string, int> expected = Counts();
    for (const std::string& name : c.advanced) {
      ++expected[name];
    }
    c.broadcast();
    EXPECT_EQ(Counts(), expected);
  }
}

} // namespace
} // namespace Marivel
