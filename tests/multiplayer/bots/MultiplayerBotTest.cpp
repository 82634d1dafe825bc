/*
 * Checks how bots are drawn to suit a player, how they are equipped and named, and how they reach
 * the other members of a room. SetUp fills the static catalog and experience tables that the
 * factory reads, so it has to run before any draw; a test then adjusts the settings or the local
 * account and calls Draw. Since draws are random, ranges are checked over many of them. The
 * closing tests take bots through their JSON form, once over a room's properties and once with
 * broken input.
 */
#include "multiplayer/bots/MultiplayerBot.h"
#include "multiplayer/bots/MultiplayerBotFactory.h"
#include "multiplayer/protocol/NetworkParameters.h"
#include "progression/catalog/CharacterInventoryItem.h"
#include "progression/leveling/ExperienceTable.h"
#include "tests/multiplayer/lobby/LobbyFixture.h"
#include "tests/progression/CatalogTestData.h"

#include "engine/core/StaticResets.h"
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace Marivel::Testing {
namespace {

// Builds levels 1 to count, with the experience needed rising by step from 0. Rows(20, 100) puts
// level 1 at 0, level 2 at 100 and level 20 at 1900.
std::vector<LevelingUpData> Rows(int count, int step) {
  std::vector<LevelingUpData> rows;
  for (int id = 1; id <= count; ++id) {
    rows.emplace_back(Social::DanceAttributes{}, id, (id - 1) * step, std::vector<PlayFabPrice>{});
  }
  return rows;
}

// Dancers of both sexes and rarities 1-2, one staff member of each type, and leveling rows: 20
// player levels, 10 dancer levels per rarity, 5 staff levels; staff slots open at 3, 5, 8 and 12.
struct Bots : testing::Test {
  void SetUp() override {
    // A fixed seed makes the draws repeatable from run to run.
    engine::Random::InitState(7);
    const std::string dancer =
        R"({"Type":"Character","Rarity":%R,"Sex":"%S","AbilityType":"Heal","DanceType":"HipHop"})";
    auto character = [&](std::string id, int rarity, std::string sex) {
      // Works on a copy, so the template keeps its two placeholders for the next dancer.
      std::string data = dancer;
      data.replace(data.find("%R"), 2, std::to_string(rarity));
      data.replace(data.find("%S"), 2, sex);
      return Entry(std::move(id), "Character", data);
    };
    auto staff = [](std::string id, std::string type) {
      return Entry(std::move(id), "Personnel", R"({"Type":"Personnel","Rarity":1,"PersonnelType":")" + type + "\"}");
    };
    ItemsCatalog::SetItems(std::vector<CatalogItem>{character("F1", 1, "Female"), character("F2", 2, "Female"),
                                                    character("M1", 1, "Male"), character("M2", 2, "Male"),
                                                    staff("S0", "Agent"), staff("S1", "Manager"),
                                                    staff("S2", "Assistant"), staff("S3", "Coach")});
    // The number of rows sets the highest level each table knows: 20 for players, 3 for abilities,
    // 10 for dancers and 5 for staff.
    ExperienceTable::SetPlayerExperienceLevels(Rows(20, 100));
    ExperienceTable::SetAbilityLevels(
        {BaseLevelingUpData(1, 0, {}), BaseLevelingUpData(2, 50, {}), BaseLevelingUpData(3, 150, {})});
    ExperienceTable::SetCharacterLevelingTable(
        LevelingTable({LevelingTableItem{1, Rows(10, 10)}, LevelingTableItem{2, Rows(10, 20)}}, {}));
    PersonnelLevelingSettings slots;
    slots.SlotsUnlockLevels = {3, 5, 8, 12};
    ExperienceTable::SetPersonnelLevelingTable(LevelingTable({LevelingTableItem{1, Rows(5, 30)}}, slots));

    local = std::make_shared<PlayerAccount>("me", "Me", Sexes::Female, 1, 0, std::vector<std::string>{},
                                            std::vector<BasePlayer::CharacterPtr>{},
                                            std::vector<BasePlayer::PersonnelPtr>{});
    // Both dancers have level 4 and ability level 2, with experience that fits the tables:
    // Rows(10, 10) puts level 4 at 30, and ability level 2 starts at 50. The dancer ranges tested
    // below lie around these values.
    local->Characters = {std::make_shared<Character>(Social::SaveData::CharacterSaveData("f", "F1", 4, 30, 2, 50, {})),
                         std::make_shared<Character>(Social::SaveData::CharacterSaveData("m", "M1", 4, 30, 2, 50, {}))};
  }

  std::shared_ptr<MultiplayerBot> Draw() {
    auto bot = MultiplayerBotFactory::CreateMultiplayerBot(BotDifficultyLevel::Medium2, settings, *local);
    // Reports a missing bot but still returns it, so a caller that uses the result would then go
    // through a null pointer.
    EXPECT_TRUE(bot);
    return bot;
  }

  // Read at each draw, so a test can change it between draws.
  MultiplayerSettings settings;
  std::shared_ptr<PlayerAccount> local;
};

TEST_F(Bots, LevelsStayInTheirRanges) {
  // The upper end is exclusive: with a difference of 1, a local player at level 1 meets bots of
  // level 1 and none of level 2.
  settings.BotTopLevelDifference = 1;
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(Draw()->Level(), 1);
  }
  local->ExperienceModel->Level = 10;
  settings.BotBottomLevelDifference = 2;
  settings.BotTopLevelDifference = 3;
  std::set<int> levels;
  // Level 10 with differences of 2 and 3 allows 8 up to but not including 13. The set is compared
  // whole, so there must be enough draws for all five levels to turn up.
  for (int i = 0; i < 200; ++i) {
    const auto bot = Draw();
    levels.insert(bot->Level());
    // A bot stands at the very start of its level, so level 10 means 900 experience.
    EXPECT_EQ(bot->Experience(), (bot->Level() - 1) * 100);
    for (const auto& dancer : bot->Characters) {
      // These bounds go around the local dancers' level 4 and ability level 2, not around the
      // bot's own level of 8 to 12.
      EXPECT_GE(dancer->ExperienceModel.Level, 2);
      EXPECT_LE(dancer->ExperienceModel.Level, 6);
      EXPECT_GE(dancer->AbilityExperienceModel.Level, 1);
      EXPECT_LE(dancer->AbilityExperienceModel.Level, 3);
    }
  }
  EXPECT_EQ(levels, (std::set<int>{8, 9, 10, 11, 12}));
}

TEST_F(Bots, DancersFemaleFirstAndStaffOnlyWhenAskedAndUnlocked) {
  const auto bot = Draw();
  ASSERT_EQ(bot->Characters.size(), 2u);
  EXPECT_EQ(bot->Characters[0]->GetCharacterRecord()->CustomData()->Sex, Sexes::Female);
  EXPECT_EQ(bot->Characters[1]->GetCharacterRecord()->CustomData()->Sex, Sexes::Male);
  // The current dancers are named by instance id, in the same order as the list: female, then
  // male.
  EXPECT_EQ(bot->CurrentCharacters,
            (std::vector<std::string>{bot->Characters[0]->InstanceId, bot->Characters[1]->InstanceId}));
  EXPECT_TRUE(bot->Personnel.empty());
  // Without staff the two dancers' equipment lists have nothing to tell them apart.
  EXPECT_EQ(bot->Characters[0]->ToSaveData().CurrentEquipment, bot->Characters[1]->ToSaveData().CurrentEquipment);
  // 36 characters is the length of a GUID written with its hyphens.
  EXPECT_EQ(bot->PlayerId().size(), 36u);
  // Clamping leaves a value unchanged just when it lies within the bounds, so this asks for a seed
  // from 0 to 100, both included.
  EXPECT_EQ(bot->RandomSeed(), std::clamp(bot->RandomSeed(), 0, 100));
  EXPECT_TRUE(bot->IsBot());
  EXPECT_FALSE(bot->IsReadyForMultiplayerMatch);

  settings.GeneratePersonnelForBots = true;
  for (int i = 0; i < 20; ++i) {
    // The first staff slot opens at level 3, so the setting alone gives a level 1 bot no staff.
    EXPECT_TRUE(Draw()->Personnel.empty()) << "level 1 opens no slot";
  }
  // Level 20 with no downward difference puts the bot above 12, where the last of the four slots
  // opens.
  local->ExperienceModel->Level = 20;
  settings.BotBottomLevelDifference = 0;
  // A single draw may come out without staff, so the test asks for some in at least one of the
  // twenty.
  bool anyStaff = false;
  for (int i = 0; i < 20; ++i) {
    const auto bot = Draw();
    anyStaff = anyStaff || !bot->Personnel.empty();
    std::vector<std::string> equipped = bot->Characters[1]->ToSaveData().CurrentEquipment;
    const auto female = bot->Characters[0]->ToSaveData().CurrentEquipment;
    equipped.insert(equipped.end(), female.begin(), female.end());
    // Empty strings mark slots without staff. Once they are gone, the ids left must equal the
    // bot's staff list in order, the male dancer's first.
    equipped.erase(std::remove(equipped.begin(), equipped.end(), std::string()), equipped.end());
    std::vector<std::string> staff;
    for (const auto& member : bot->Personnel) {
      staff.push_back(member->InstanceId);
      EXPECT_GE(member->ExperienceModel.Level, 1);
      EXPECT_LE(member->ExperienceModel.Level, 4);
    }
    EXPECT_EQ(equipped, staff) << "the male set, then the female set";
    // Four slots on each of two dancers allow eight staff members at most.
    EXPECT_LE(bot->Personnel.size(), 8u);
  }
  EXPECT_TRUE(anyStaff);
}

TEST_F(Bots, NicknamesCycleWithoutRepeats) {
  std::set<std::string> first;
  // There are nine male names, so nine draws without a repeat must yield the whole list.
  for (int i = 0; i < 9; ++i) {
    first.insert(MultiplayerBotFactory::GetRandomName(Sexes::Male));
  }
  EXPECT_EQ(first.size(), 9u);
  EXPECT_EQ(first, std::set<std::string>(MultiplayerBotFactory::MaleBotsNames().begin(),
                                         MultiplayerBotFactory::MaleBotsNames().end()));
  // The cycle starts again: the tenth may be any of the nine.
  EXPECT_TRUE(first.count(MultiplayerBotFactory::GetRandomName(Sexes::Male)));
}

TEST_F(Bots, NoBotWithoutDancersOfBothSexes) {
  // Clears the static tables filled by SetUp, so that one female dancer is all the catalog offers.
  // With no male to pair her with, the factory returns null instead of half a bot.
  engine::StaticResets::RunAll();
  ItemsCatalog::SetItems(
      std::vector<CatalogItem>{Entry("F1", "Character", R"({"Type":"Character","Rarity":1,"Sex":"Female"})")});
  EXPECT_FALSE(MultiplayerBotFactory::CreateMultiplayerBot(BotDifficultyLevel::Easy1, settings, *local));
}

TEST_F(Bots, EveryMemberRebuildsTheSameBots) {
  settings.GeneratePersonnelForBots = true;
  local->ExperienceModel->Level = 20;
  std::vector<std::shared_ptr<MultiplayerBot>> roster{Draw(), Draw()};
  // Just one of the two is ready, so the comparison below covers both values of the flag.
  roster[0]->IsReadyForMultiplayerMatch = true;

  auto hub = std::make_shared<platform::photon::realtime::RealtimeHub>();
  LobbyPlayer master(hub, "a", TwoCategories());
  LobbyPlayer member(hub, "b", TwoCategories());
  master.lobby->Connect();
  member.lobby->Connect();
  // Requests and their results move when the hub is pumped. Each step therefore needs a pump
  // before the next: the member can join at random only once the master's room exists.
  hub->Pump();
  master.lobby->JoinOrCreateRoom("MULTIPLAYER_ROOM_CLUB", std::nullopt, 0, 1000);
  hub->Pump();
  member.lobby->JoinRandomRoom(0, 0);
  hub->Pump();
  master.lobby->RefreshBots(roster);
  hub->Pump();

  // Read from the member's own client, so the roster has really travelled through the room and is
  // not the master's object.
  const auto* json = member.client->CurrentRoom()->CustomProperties.Get<std::string>("MultiplayerBots");
  ASSERT_TRUE(json);
  const auto rebuilt = MultiplayerBot::FromJson(*json);
  ASSERT_EQ(rebuilt.size(), 2u);
  for (std::size_t i = 0; i < roster.size(); ++i) {
    EXPECT_EQ(rebuilt[i]->PlayerId(), roster[i]->PlayerId());
    EXPECT_EQ(rebuilt[i]->PlayerName(), roster[i]->PlayerName());
    EXPECT_EQ(rebuilt[i]->Sex(), roster[i]->Sex());
    EXPECT_EQ(rebuilt[i]->Level(), roster[i]->Level());
    EXPECT_EQ(rebuilt[i]->RandomSeed(), roster[i]->RandomSeed());
    EXPECT_EQ(rebuilt[i]->DifficultyLevel(), BotDifficultyLevel::Medium2);
    EXPECT_EQ(rebuilt[i]->IsReadyForMultiplayerMatch, roster[i]->IsReadyForMultiplayerMatch);
    EXPECT_EQ(rebuilt[i]->CurrentCharacters, roster[i]->CurrentCharacters);
    // Record for record, the dancers and the staff are the master's.
    EXPECT_EQ(MultiplayerBot::ToJson({rebuilt[i]}), MultiplayerBot::ToJson({roster[i]}));
  }
}

TEST_F(Bots, BrokenBotRecordsGiveNoBots) {
  // The first text is valid JSON with a number where the id should be a string, and the second is
  // no JSON at all. Both must end in an empty list and not in an exception.
  EXPECT_TRUE(MultiplayerBot::FromJson("[{\"PlayerId\": 5}]").empty());
  EXPECT_TRUE(MultiplayerBot::FromJson("not json").empty());
}

} // namespace
} // namespace Marivel::Testing
