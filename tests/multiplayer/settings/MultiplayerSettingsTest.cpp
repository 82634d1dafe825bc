/*
 * Checks how multiplayer settings are read from JSON, summarised as one line and used to pick
 * levels for a room. Parsing starts from defaults and overwrites the members that are present; a
 * document that cannot be read or values out of range lead back to defaults and an error in the
 * log. The title files in both content folders go through the same parser. The room model tests
 * fill the static levels database first, because a room holds only level ids and looks up family
 * and difficulty there.
 */
#include "multiplayer/settings/MultiplayerSettings.h"

#include "engine/core/Debug.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/levels/GameLevel.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Marivel {
namespace {

// A file that cannot be opened gives an empty string rather than an error, so the caller has to
// check for empty text.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Matches only the start of an error entry, so the details after the prefix can change without
// breaking the tests.
bool LoggedError(const engine::LogCapture& capture, std::string_view start) {
  for (const auto& entry : capture.Entries()) {
    if (entry.level == engine::LogLevel::Error && entry.text.starts_with(start)) {
      return true;
    }
  }
  return false;
}

TEST(MultiplayerSettings, ReadsTheDocumentKeepingDefaultsOfAbsentMembers) {
  const auto settings = MultiplayerSettings::FromJson(R"({
    "MaxPlayersInRoom": 4, "MaxBotJoinTime": 20, "BotDifficultyLevel": "Medium2", "Scene": "RockNRoll",
    "StickersAddressables": ["Sticker_Fire"], "JoinPrices": [{"Name": "PE", "Amount": 2}],
    "Rooms": [{"RoomName": "CLUB", "MinPowerToEnter": 100, "LevelIds": [3, 4], "AvailableQTETypes": ["Bubble"]},
              {"RoomName": "ARENA"}]})");
  EXPECT_EQ(settings.MaxPlayersInRoom, 4);
  // The document has no minimum join time, so the default of 8 stays beside the maximum of 20 that
  // it does give.
  EXPECT_EQ(settings.MinBotJoinTime, 8);
  EXPECT_EQ(settings.MaxBotJoinTime, 20);
  EXPECT_EQ(settings.BotDifficultyLevel, BotDifficultyLevel::Medium2);
  EXPECT_EQ(settings.Scene, Application::ApplicationScenes::RockNRoll);
  EXPECT_EQ(settings.JoinPrices, std::vector<PlayFabPrice>{PlayFabPrice("PE", 2)});
  ASSERT_EQ(settings.Rooms.size(), 2u);
  // A room without an upper power limit gets the largest int, so any int power is within it.
  EXPECT_EQ(settings.Rooms[0].MaxPowerToEnter, 2147483647);
  EXPECT_EQ(settings.Rooms[0].AvailableQTETypes, std::vector<QTEType>{QTEType::Bubble});
  // An absent filter is an empty optional, not an empty list. The level selection treats it as no
  // restriction.
  EXPECT_FALSE(settings.Rooms[1].AvailableQTETypes);
  EXPECT_FALSE(settings.Rooms[1].AvailableDifficultyLevels);
  // The result points into the settings' own list, so it is usable only while that list lives
  // unchanged. Names are compared with case.
  EXPECT_EQ(settings.FindRoom("ARENA"), &settings.Rooms[1]);
  EXPECT_EQ(settings.FindRoom("arena"), nullptr);
}

TEST(MultiplayerSettings, BrokenDocumentsGiveSaneValuesAndALogLine) {
  struct Case {
    const char* json;
    const char* logStart;
  };
  // The first three documents fail to parse as settings: one is cut off, one is an array, one has
  // text for a number. The last two parse but hold values out of range, and each gets its own log
  // line.
  for (const Case& c :
       {Case{"{\"MaxPlayersInRoom\": ", "MultiplayerSettings could not be read"},
        Case{"[1, 2]", "MultiplayerSettings could not be read"},
        Case{R"({"MaxPlayersInRoom": "three"})", "MultiplayerSettings could not be read"},
        Case{R"({"MaxPlayersInRoom": 0, "Rooms": [{"RoomName": "CLUB"}]})", "MultiplayerSettings: MaxPlayersInRoom"},
        Case{R"({"MinBotJoinTime": 12, "MaxBotJoinTime": 3})", "MultiplayerSettings: bot join times"}}) {
    // The capture has to exist before parsing, and a new one per case keeps an earlier case's
    // errors from satisfying this one.
    engine::LogCapture capture;
    const auto settings = MultiplayerSettings::FromJson(c.json);
    EXPECT_EQ(settings.MaxPlayersInRoom, 3) << c.json;
    // With a minimum of 12 and a maximum of 3, both times return to their defaults, 8 and 12, not
    // just one of them.
    EXPECT_EQ(settings.MinBotJoinTime, 8) << c.json;
    EXPECT_EQ(settings.MaxBotJoinTime, 12) << c.json;
    EXPECT_TRUE(LoggedError(capture, c.logStart)) << c.json;
  }
}

TEST(MultiplayerSettings, SummaryLine) {
  MultiplayerSettings settings;
  MultiplayerRoomModel room;
  room.RoomName = "CLUB";
  room.LevelIds = {1, 2};
  room.AvailableQTETypes = std::vector<QTEType>{QTEType::Bubble, QTEType::Reflect};
  settings.Rooms = {room};
  settings.JoinPrices = {PlayFabPrice("PE", 1)};
  const std::string line = settings.ToString();
  EXPECT_TRUE(
      line.starts_with("MaxPlayersInRoom: 3, MinBotJoinTime: 8, MaxBotJoinTime: 12, BotBottomLevelDifference: 0"))
      << line;
  // The room has no difficulty filter, so its caption is printed with nothing after it. Lists are
  // separated by spaces.
  EXPECT_NE(line.find("BotDifficultyLevel: Player, JoinPrices: Name: PE, Amount: 1, Rooms: RoomName: CLUB, "
                      "MinPowerToEnter: 0, MaxPowerToEnter: 2147483647, LevelIds: 1 2, Available QTE types: Bubble "
                      "Reflect, Available difficulty levels "),
            std::string::npos)
      << line;
}

// The title file that ships reads without a log line, in both content folders, with every
// category sound.
TEST(MultiplayerSettings, ShippedTitleFiles) {
  for (const char* folder : {"QV_Title_Data", "QV_Title_Data_dev"}) {
    // The path starts from MARIVEL_SOURCE_DIR, which must be set in the environment of the test
    // run.
    const std::string json =
        ReadFile(std::string(std::getenv("MARIVEL_SOURCE_DIR")) + "/content/" + folder + "/MultiplayerSettings.json");
    ASSERT_FALSE(json.empty()) << folder;
    engine::LogCapture capture;
    const auto settings = MultiplayerSettings::FromJson(json);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0) << folder;
    EXPECT_GE(settings.MaxPlayersInRoom, 2) << folder;
    EXPECT_FALSE(settings.StickersAddressables.empty()) << folder;
    ASSERT_FALSE(settings.Rooms.empty()) << folder;
    for (const auto& room : settings.Rooms) {
      EXPECT_FALSE(room.LevelIds.empty()) << room.RoomName;
      EXPECT_LE(room.MinPowerToEnter, room.MaxPowerToEnter) << room.RoomName;
    }
  }
}

} // namespace
} // namespace Marivel

namespace Marivel {
namespace {

std::shared_ptr<GameLevel> Level(int id, QTEType type, StageDifficulty difficulty) {
  auto level = std::make_shared<GameLevel>();
  level->Id = id;
  level->QTEType = type;
  level->StageMusicInfo.Difficulty = difficulty;
  return level;
}

struct RoomModel : testing::Test {
  // Id 99 has no level in the database, and the ids are listed in descending order so that a
  // result shows whether the room's order is kept.
  void SetUp() override {
    LevelsDatabase::SetLevels({Level(1, QTEType::Bubble, StageDifficulty::Easy),
                               Level(2, QTEType::Waterfall, StageDifficulty::Easy),
                               Level(3, QTEType::Bubble, StageDifficulty::Hard)});
    room.RoomName = "CLUB";
    room.LevelIds = {3, 2, 1, 99};
  }
  MultiplayerRoomModel room;
};

TEST_F(RoomModel, LevelsByFamilyAndDifficulty) {
  EXPECT_EQ(room.GetAvailableLevelIds(), (std::vector<int>{3, 2, 1}));
  room.AvailableQTETypes = std::vector<QTEType>{QTEType::Bubble};
  // Level 2 is a Waterfall level and drops out; 99 is left out because it cannot be looked up.
  EXPECT_EQ(room.GetAvailableLevelIds(), (std::vector<int>{3, 1}));
  // This query tests the mode against the room's filter, not each level. Waterfall is not allowed
  // here, so nothing comes back; Bubble is, so the whole list comes back, including 2 and 99.
  EXPECT_EQ(room.GetAvailableLevelIdsOnlyByMode(QTEType::Waterfall), std::vector<int>{});
  EXPECT_EQ(room.GetAvailableLevelIdsOnlyByMode(QTEType::Bubble), room.LevelIds);
  room.AvailableDifficultyLevels = std::vector<StageDifficulty>{StageDifficulty::Easy};
  // Both filters must pass: 3 is Bubble but Hard, 2 is Easy but Waterfall, so only 1 is left.
  EXPECT_EQ(room.GetAvailableLevelIds(), std::vector<int>{1});
}

TEST_F(RoomModel, RandomLevelFallsBackToEveryIdThenZero) {
  // No level is of the Reflect family, so the filtered list is empty and the draw uses the room's
  // raw ids, 99 among them. The draw is random, hence the repeats.
  room.AvailableQTETypes = std::vector<QTEType>{QTEType::Reflect};
  for (int i = 0; i < 20; ++i) {
    const int id = room.GetRandomLevelId();
    EXPECT_NE(std::find(room.LevelIds.begin(), room.LevelIds.end(), id), room.LevelIds.end());
  }
  room.AvailableQTETypes.reset();
  room.AvailableDifficultyLevels = std::vector<StageDifficulty>{StageDifficulty::Hard};
  // Only level 3 is Hard, so the draw has a single outcome. A room with no ids at all gives 0.
  EXPECT_EQ(room.GetRandomLevelId(), 3);
  EXPECT_EQ(MultiplayerRoomModel{}.GetRandomLevelId(), 0);
}

} // namespace
} // namespace Marivel
