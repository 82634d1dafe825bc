// Level starts and completions as the game sends them, and as a client farming rewards would:
// each row is a sequence of requests, the ones the server must refuse, and what the player has
// afterwards.

#include "platform/playfab/local/LevelRules.h"

#include "tests/platform/playfab/LocalServerSession.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace platform::playfab {
namespace {

using servertest::ClockedSettings;
using servertest::Session;

// One request of a row, sent `wait` seconds after the one before.
struct Step {
  const char* function;
  nlohmann::json argument;
  bool refused = false; // answered as a failed request
  int wait = 40;        // a little longer than any shipped level is danced
};

Step Start(int level, int wait = 40) { return {"startStoryLevelTest", {{"LevelId", level}}, false, wait}; }
Step Complete(int level, const char* mode = "Story", bool refused = false, int wait = 40) {
  return {"completeLevel", {{"LevelId", level}, {"Rating", "C"}, {"GameMode", mode}}, refused, wait};
}
Step Refused(Step step) {
  step.refused = true;
  return step;
}
Step Soon(Step step) {
  step.wait = 2;
  return step;
}
// The same completion with another letter: not a replay of the one before.
Step Letter(Step step, const char* letter) {
  step.argument["Rating"] = letter;
  return step;
}

struct Row {
  const char* what;
  std::vector<Step> steps;
  int sc = 0;                     // soft currency gained
  int be = 0;                     // energy spent
  int exp = 0;                    // experience ("E")
  std::map<int, int> completions; // level -> completion count
  ServerBuild build = ServerBuild::Release;
};

// Level 0 (4 energy) grants 30 experience on its first pass and 15 SC on every paid pass with the
// letter C; level 1 likewise, levels 3 and 4 40 and 20. An identical completion inside the replay
// window is a replay and answered again, so rows vary the letter where they mean a new one. Level 900 is the tutorial level of the Bubble family (levels 0, 1).
// Level 100 is an open Diror Udezez level with the same rewards.
const Row Rows[] = {
    // What the game does.
    {"a started level", {Start(0), Complete(0)}, 15, 4, 30, {{0, 1}}},
    {"restarted from the pause menu: one start, one completion",
     {Start(0), Complete(0, "Story", false, 90)},
     15,
     4,
     30,
     {{0, 1}}},
    {"a second paid pass: no second first-pass reward",
     {Start(0), Complete(0), Start(0), Complete(0)},
     30,
     8,
     30,
     {{0, 2}}},
    {"the first story level with no start", {Complete(0)}, 0, 0, 30, {{0, 1}}},
    {"tutorial mode: the tutorial started, the level completed",
     {Complete(0), Start(900), Complete(1)},
     15,
     0,
     60,
     {{0, 1}, {1, 1}}},
    {"Diror Udezez with no start", {Complete(100, "DanceValley"), Complete(100, "DanceValley")}, 30, 0, 30, {{100, 2}}},
    {"the debug panel", {Complete(3), Soon(Complete(4))}, 40, 0, 80, {{3, 1}, {4, 1}}, ServerBuild::Debug},
    // What a farming client tries.
    {"story levels with no start",
     {Complete(0), Refused(Complete(1)), Refused(Complete(2)), Refused(Complete(3)), Refused(Complete(4))},
     0,
     0,
     30,
     {{0, 1}}},
    {"the first story level again with no start", {Complete(0), Refused(Complete(0))}, 0, 0, 30, {{0, 1}}},
    {"a free tutorial start over and over",
     {Complete(0), Start(900), Complete(1), Start(900), Refused(Complete(2)), Start(900),
      Refused(Letter(Complete(1), "B"))},
     15,
     0,
     60,
     {{0, 1}, {1, 1}}},
    {"a tutorial start for the tutorial level itself", {Start(900), Refused(Complete(900))}, 0, 0, 0, {}},
    {"one level started, another completed",
     {Start(0), Complete(0), Start(0), Refused(Complete(1))},
     15,
     8,
     30,
     {{0, 1}}},
    {"Diror Udezez in no time",
     {Complete(100, "DanceValley"), Soon(Refused(Letter(Complete(100, "DanceValley"), "B"))),
      Soon(Refused(Letter(Complete(100, "DanceValley"), "A")))},
     15,
     0,
     30,
     {{100, 1}}},
    {"a paid start completed sooner than the level is danced after the last",
     {Start(0), Complete(0), Soon(Start(0)), Soon(Refused(Letter(Complete(0), "B")))},
     15,
     8,
     30,
     {{0, 1}}},
    {"a locked level", {Start(0), Complete(0), Refused(Complete(5))}, 15, 4, 30, {{0, 1}}},
    {"a closed Diror Udezez chapter", {Refused(Complete(103, "DanceValley"))}, 0, 0, 0, {}},
};

int Experience(Session& me) {
  auto data = me.Call<GetUserDataResult>(&PlayFabClient::GetUserData, GetUserDataRequest{{}, {"E"}}).first->Data;
  return data.count("E") ? std::stoi(data.at("E").Value) : 0;
}

TEST(LevelRules, OnlyTheGamesOwnFlowsCompleteLevels) {
  for (const auto& row : Rows) {
    std::int64_t now = servertest::Start;
    auto server = std::make_shared<LocalServer>(ClockedSettings(now, row.build));
    Session me(server);
    const auto before = me.Balances();
    for (std::size_t i = 0; i < row.steps.size(); ++i) {
      const auto& step = row.steps[i];
      now += step.wait * 1000LL;
      std::optional<PlayFabError> error;
      const auto answer = me.Script(step.function, step.argument, &error);
      EXPECT_EQ(error.has_value(), step.refused)
          << row.what << ", step " << i << ": " << (error ? error->ErrorMessage : "");
      if (!step.refused && std::string(step.function) == "startStoryLevelTest") {
        EXPECT_EQ((*answer)["CanStart"], true) << row.what << ", step " << i;
      }
    }
    const auto after = me.Balances();
    EXPECT_EQ(after.at("SC") - before.at("SC"), row.sc) << row.what;
    EXPECT_EQ(before.at("BE") - after.at("BE"), row.be) << row.what;
    EXPECT_EQ(Experience(me), row.exp) << row.what;
    std::map<int, int> completions;
    const auto completed = me.ReadOnly("CompletedLevels");
    if (completed.is_array()) {
      for (const auto& entry : completed) completions[entry["Id"].get<int>()] = entry["A"].get<int>();
    }
    EXPECT_EQ(completions, row.completions) << row.what;
  }
}

TEST(LevelRules, ACompletionTheServerCannotRecordFails) {
  // Without the "Chapters" file every story level is locked: nothing can be recorded, and the
  // game must hear so rather than a success with nothing saved.
  servertest::DataFolder data("backend-chapters");
  auto server = std::make_shared<LocalServer>(servertest::Settings(ServerBuild::Release, data.Database()));
  ASSERT_TRUE(servertest::Sql(data.Database(), "DELETE FROM title_data WHERE key = 'Chapters';"));
  Session me(server);
  std::optional<PlayFabError> error;
  me.Script("completeLevel", nlohmann::json{{"LevelId", 0}, {"Rating", "S"}, {"GameMode", "Story"}}, &error);
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->ErrorMessage.find("not recorded"), std::string::npos) << error->ErrorMessage;
  EXPECT_TRUE(me.ReadOnly("CompletedLevels").is_null());
}

TEST(LevelRules, RestoringHpNeedsAStartedLevelAndPaysOncePerReplay) {
  std::int64_t now = servertest::Start;
  auto server = std::make_shared<LocalServer>(ClockedSettings(now));
  Session me(server);
  const int hc = me.Balances().at("HC"); // the restore costs 5 HC
  EXPECT_EQ(me.Script("tryRestoreHP"), nlohmann::json(false)) << "no level is open";
  me.Script("startStoryLevelTest", nlohmann::json{{"LevelId", 0}});
  EXPECT_EQ(me.Script("tryRestoreHP"), nlohmann::json(true));
  EXPECT_EQ(me.Script("tryRestoreHP"), nlohmann::json(true)) << "a replay after a lost answer";
  EXPECT_EQ(me.Balances().at("HC"), hc - 5);
  now += 60'000;
  EXPECT_EQ(me.Script("tryRestoreHP"), nlohmann::json(true)) << "out of HP again later in the same level";
  EXPECT_EQ(me.Balances().at("HC"), hc - 10);
  me.Script("completeLevel", nlohmann::json{{"LevelId", 0}, {"Rating", "C"}, {"GameMode", "Story"}});
  EXPECT_EQ(me.Script("tryRestoreHP"), nlohmann::json(false)) << "the level is over";
  EXPECT_EQ(me.Balances().at("HC"), hc - 10);
}

// Diror Udezez levels send no start: a restore is charged only inside a dance the server can
// place after the last level call it answered, and once for a replayed request.
TEST(LevelRules, DirorUdezezRestoresNeedADanceTheServerCanPlace) {
  std::int64_t now = servertest::Start;
  auto server = std::make_shared<LocalServer>(ClockedSettings(now));
  Session me(server);
  const int hc = me.Balances().at("HC"); // the restore costs 5 HC
  struct Step {
    const char* what;
    std::int64_t wait;  // seconds
    bool completeFirst; // a Diror Udezez completion before the restore
    bool restored;
    int charged; // HC in all
  };
  const Step steps[] = {
      {"nothing danced yet", 600, false, false, 0},
      {"at the moment of a completion", 0, true, false, 0},
      {"during the next level", 60, false, true, 5},
      {"a replay after a lost answer", 5, false, true, 5},
      {"out of HP again in the same level", 60, false, true, 10},
      {"long after the last level call", 3600 + 301, false, false, 10},
      {"right at the next completion", 60, true, false, 10},
      {"during the level after it", 30, false, true, 15},
  };
  for (const auto& step : steps) {
    now += step.wait * 1000;
    if (step.completeFirst) {
      ASSERT_TRUE(
          me.Script("completeLevel", nlohmann::json{{"LevelId", 100}, {"Rating", "C"}, {"GameMode", "DanceValley"}}))
          << step.what;
    }
    EXPECT_EQ(me.Script("tryRestoreHP"), nlohmann::json(step.restored)) << step.what;
    EXPECT_EQ(hc - me.Balances().at("HC"), step.charged) << step.what;
  }
}

TEST(LevelRules, BoostersThatAreNotHeldAreRefused) {
  auto server = std::make_shared<LocalServer>(servertest::Settings());
  Session me(server);
  const nlohmann::json booster = nlohmann::json::array({{{"Id", "5001"}, {"Amount", 1}}});
  std::optional<PlayFabError> error;
  me.Script("consumeItems", booster, &error);
  EXPECT_TRUE(error.has_value()) << "a booster that is not held";
  ASSERT_TRUE(me.Buy("Market", "5001", "SC", 150));
  const nlohmann::json heldAndNot =
      nlohmann::json::array({{{"Id", "5001"}, {"Amount", 1}}, {{"Id", "5002"}, {"Amount", 1}}});
  me.Script("consumeItems", heldAndNot, &error);
  EXPECT_TRUE(error.has_value());
  EXPECT_EQ(me.Owned("5001"), 1) << "a refused call takes nothing";
  me.Script("consumeItems", booster, &error);
  EXPECT_FALSE(error.has_value());
  EXPECT_EQ(me.Owned("5001"), 0);
}

} // namespace
} // namespace platform::playfab
