/*
 * Checks the tables in which match data, battle results and player descriptions travel between
 * clients. Values are written to a hashtable, compared by key and type, and decoded again;
 * decoding yields an empty result when a key is missing, has the wrong type or holds unusable
 * content. Clients must agree on names, types and enum numbers, so a failure here points to a
 * change in the wire format. No network is involved.
 */
#include "multiplayer/protocol/HashtableConverter.h"
#include "multiplayer/protocol/NetworkParameters.h"
#include "multiplayer/protocol/PlayerExtensions.h"
#include "multiplayer/protocol/RemoteStickerData.h"
#include "multiplayer/lobby/NetworkingLobby.h"
#include "progression/account/PlayerAccount.h"

#include <gtest/gtest.h>

namespace Marivel {
namespace {

using platform::photon::realtime::Hashtable;

// Keeps the table's own iteration order, so comparing the result with a list also pins the order
// in which keys are written.
std::vector<std::string> Keys(const Hashtable& table) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : table) {
    keys.push_back(key);
  }
  return keys;
}

TEST(NetworkParameters, KeysAreTheMemberNames) {
  EXPECT_EQ(Key(NetworkParameters::SynchronizationPackage), "SynchronizationPackage");
  EXPECT_EQ(Key(NetworkParameters::TotalScore), "TotalScore");
  EXPECT_EQ(Key(NetworkParameters::StickerAddressable), "StickerAddressable");
  // Pins the numeric value as well: a member inserted before this one would shift it and be
  // noticed here.
  EXPECT_EQ(static_cast<int>(NetworkParameters::StickerAddressable), 46);
}

TEST(MatchProtocol, MatchDataRoundTrip) {
  const RemoteMatchData match(12, {"p1", "p2"}, Application::ApplicationScenes::HipHop, GameMode::Multiplayer);
  const Hashtable table = match.ToNetworkHashtable();
  EXPECT_EQ(Keys(table), (std::vector<std::string>{"StageId", "DancersIds", "DanceScene", "GameMode"}));
  // Enums are sent as 32-bit integers, so renumbering the scenes or modes would make clients
  // misread each other.
  EXPECT_EQ(*table.Get<std::int32_t>("DanceScene"), 3);
  EXPECT_EQ(*table.Get<std::int32_t>("GameMode"), 2);
  // Decoding returns an optional-like result; the comparison fails both when nothing was decoded
  // and when a field differs.
  EXPECT_EQ(HashtableConverter::ToRemoteMatchData(table), match);
}

TEST(MatchProtocol, BattleStatsRoundTripKeepsTheFloatScore) {
  const RemoteBattleStats stats("p1", 1234.5f, 7, 1, 2, 3, 4, 5);
  const Hashtable table = stats.ToNetworkHashtable();
  EXPECT_EQ(Keys(table), (std::vector<std::string>{"PlayerId", "TotalScore", "MaxCombo", "MissesCount", "BadsCount",
                                                   "GoodCount", "GreatCount", "PerfectCount"}));
  // Get returns null when the stored type does not match, so this confirms a float before the next
  // line dereferences it.
  ASSERT_NE(table.Get<float>("TotalScore"), nullptr);
  EXPECT_EQ(*table.Get<float>("TotalScore"), 1234.5f);
  EXPECT_EQ(HashtableConverter::ToRemoteBattleStats(table), stats);
  // A result of zeros has to survive the trip too, so that a zero is not taken for a missing
  // value.
  const RemoteBattleStats none("p1", 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(HashtableConverter::ToRemoteBattleStats(none.ToNetworkHashtable()), none);
}

TEST(MatchProtocol, MissedAndStickerPayloads) {
  const RemoteMissedStats missed("p1", true);
  EXPECT_EQ(Keys(missed.ToNetworkHashtable()), (std::vector<std::string>{"PlayerId", "HasMissed"}));
  EXPECT_EQ(HashtableConverter::ToRemoteMissedData(missed.ToNetworkHashtable()), missed);
  const Hashtable sticker = RemoteStickerData("p1", "Sticker_Fire").ToNetworkHashtable();
  EXPECT_EQ(Keys(sticker), (std::vector<std::string>{"PlayerId", "StickerAddressable"}));
}

TEST(MatchProtocol, WrongTypesAndMissingKeysDoNotDecode) {
  Hashtable intScore = RemoteBattleStats("p1", 10, 0, 0, 0, 0, 0, 0).ToNetworkHashtable();
  // An integer 10 equals the old score in value but not in type. It is refused, not converted.
  intScore.Set("TotalScore", 10);
  EXPECT_FALSE(HashtableConverter::ToRemoteBattleStats(intScore));
  Hashtable noCombo = RemoteBattleStats("p1", 10, 0, 0, 0, 0, 0, 0).ToNetworkHashtable();
  // One missing counter is enough to refuse the whole record; it is not filled in with zero.
  noCombo.Remove("MaxCombo");
  EXPECT_FALSE(HashtableConverter::ToRemoteBattleStats(noCombo));
  Hashtable textDancers =
      RemoteMatchData(1, {"p1"}, Application::ApplicationScenes::HipHop, GameMode::Multiplayer).ToNetworkHashtable();
  textDancers.Set("DancersIds", std::string("p1"));
  EXPECT_FALSE(HashtableConverter::ToRemoteMatchData(textDancers));
  Hashtable badScene =
      RemoteMatchData(1, {"p1"}, Application::ApplicationScenes::HipHop, GameMode::Multiplayer).ToNetworkHashtable();
  // The type is right, but 999 is no known scene, so the range of the enum is checked as well.
  badScene.Set("DanceScene", 999);
  EXPECT_FALSE(HashtableConverter::ToRemoteMatchData(badScene));
  // The integer 1 is not accepted as true.
  EXPECT_FALSE(HashtableConverter::ToRemoteMissedData({{"PlayerId", std::string("p1")}, {"HasMissed", 1}}));
}

TEST(MatchProtocol, RandomJoinFilter) {
  // The power appears twice, once against each bound: 350 finds a room for 100 to 1000, but not
  // one for 400 to 1000.
  EXPECT_EQ(NetworkingLobby::RandomRoomFilter(350, 3), "C0 <= 350 AND C1 >= 350 AND C2 < 3");
  EXPECT_EQ(NetworkingLobby::RandomRoomFilter(0, 3), "C0 <= 0 AND C1 >= 0 AND C2 < 3");
}

// Builds a complete member as it arrives from the network. Lists are JSON text inside string
// values, while the level, the experience and the ready flag are stored directly.
Hashtable MemberProperties() {
  return {{"PlayerId", std::string("p7")},
          {"PlayerName", std::string("Vera")},
          {"L", 9},
          {"E", 900},
          {"Sex", static_cast<std::int32_t>(Sexes::Male)},
          {"PlayerCurrentCharacters", std::string(R"(["i1"])")},
          {"PlayerCharacters",
           std::string(R"([{"IId":"i1","Id":"Char_1","L":4,"E":40,"AL":2,"AE":5,"Q":0,"QE":0,"CE":["","","",""]}])")},
          {"Personnel", std::string(R"([{"IId":"s1","Id":"Staff_1","EM":{"L":2,"E":20,"R":1}}])")},
          {"IsReadyForMultiplayerMatch", true},
          {"PlayFabId", std::string("PF7")}};
}

TEST(PlayerExtensions, DecodesAMember) {
  const auto player = PlayerExtensions::ToBasePlayer(MemberProperties());
  ASSERT_TRUE(player);
  EXPECT_EQ(player->PlayerId(), "p7");
  EXPECT_EQ(player->PlayerName(), "Vera");
  EXPECT_EQ(player->Sex(), Sexes::Male);
  EXPECT_EQ(player->ExperienceModel->Level, 9);
  EXPECT_EQ(player->ExperienceModel->Experience, 900);
  EXPECT_EQ(player->CurrentCharacters, std::vector<std::string>{"i1"});
  ASSERT_EQ(player->Characters.size(), 1u);
  // Levels exist on three layers with different values: 9 for the player, 4 for the character and
  // 2 for the staff member. A mix-up between them would show.
  EXPECT_EQ(player->Characters[0]->ExperienceModel.Level, 4);
  ASSERT_EQ(player->Personnel.size(), 1u);
  EXPECT_EQ(player->Personnel[0]->ExperienceModel.Level, 2);
  EXPECT_TRUE(player->IsReadyForMultiplayerMatch);
  EXPECT_EQ(player->PlayFabId(), "PF7");
  // Compares pointers, not contents: each call builds a new player, so changing one does not
  // affect another.
  EXPECT_NE(PlayerExtensions::ToBasePlayer(MemberProperties()), player);
}

TEST(PlayerExtensions, IncompleteOrBrokenMembersAreNotDecoded) {
  for (const char* key : {"PlayerId", "L", "PlayerCharacters", "IsReadyForMultiplayerMatch", "PlayFabId"}) {
    // Starts from a fresh, complete table in each pass, so that exactly one key is missing at a
    // time.
    Hashtable properties = MemberProperties();
    properties.Remove(key);
    EXPECT_FALSE(PlayerExtensions::ToBasePlayer(properties)) << key;
  }
  Hashtable broken = MemberProperties();
  // The key is present and holds a string, but the JSON breaks off. The whole member is refused,
  // not just its characters.
  broken.Set("PlayerCharacters", std::string("[{"));
  EXPECT_FALSE(PlayerExtensions::ToBasePlayer(broken));
}

TEST(PlayerExtensions, Opposite) {
  EXPECT_EQ(PlayerExtensions::Opposite(Sexes::Male), Sexes::Female);
  EXPECT_EQ(PlayerExtensions::Opposite(Sexes::Female), Sexes::Male);
  // None has no opposite and is returned unchanged.
  EXPECT_EQ(PlayerExtensions::Opposite(Sexes::None), Sexes::None);
}

} // namespace
} // namespace Marivel
