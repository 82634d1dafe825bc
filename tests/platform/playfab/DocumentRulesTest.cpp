/*
 * Drives one player on a debug server through the scripts that write the player's document, and
 * checks the answers against the document, the inventory and the balances. The tests grant items
 * first and then turn them into records, either by saving them or by removing the items; from
 * there on they work with the instance ids of those records. The case tables run top to bottom on
 * one session, so a row can depend on what the rows above it left behind.
 */
#include "platform/playfab/local/DocumentRules.h"

#include "tests/platform/playfab/LocalServerSession.h"

#include <gtest/gtest.h>

namespace platform::playfab {
namespace {

using servertest::Session;
using servertest::Settings;

class DocumentRulesTest : public ::testing::Test {
protected:
  // Gives a copy of the records as they are at the time of the call, so it has to be called again
  // after a script that may have changed them.
  nlohmann::json Dancers() { return me.Document()["PlayerCharacters"]; }

  // The debug build is needed for unlockAllCharacters and unlockAllTrainers, which a release
  // server refuses.
  std::shared_ptr<LocalServer> server = std::make_shared<LocalServer>(Settings(ServerBuild::Debug));
  Session me{server};
};

TEST_F(DocumentRulesTest, SavesOnlyHeldInstancesWithStartingValuesAndKeepsServerValues) {
  me.Script("grantDefaultCharacters");
  const auto mira = me.Instances("1001").at(0);
  const auto teo = me.Instances("1002").at(0);
  const nlohmann::json forged = {
      {{"IId", mira}, {"Id", "1001"}, {"L", 99}, {"E", 99999}, {"Q", 3}}, // values are the server's
      {{"IId", teo}, {"Id", "1003"}},                                     // not the held item
      {{"IId", "not-mine"}, {"Id", "1001"}},                              // not held
  };
  // ParameterJson is a string that itself holds JSON, hence the dump() inside the request.
  me.Script("saveDataToFireBase", nlohmann::json{{"UserSubUrl", "PlayerCharacters"}, {"ParameterJson", forged.dump()}});
  auto dancers = Dancers();
  ASSERT_EQ(dancers.size(), 1u);
  // The whole record is compared: the claimed level 99 comes back as 1 and the 99999 experience as
  // 0. A field added to the server's starting record has to be added here too.
  EXPECT_EQ(dancers[0], (nlohmann::json{{"IId", mira},
                                        {"Id", "1001"},
                                        {"L", 1},
                                        {"E", 0},
                                        {"AL", 1},
                                        {"AE", 0},
                                        {"Q", 0},
                                        {"QE", 0},
                                        {"CE", {"", "", "", ""}}}));
  // Leaderboard rows and friends read the public copy.
  auto data =
      me.Call<GetUserDataResult>(&PlayFabClient::GetUserData, GetUserDataRequest{{}, {"PlayerCharacters"}}).first->Data;
  EXPECT_EQ(nlohmann::json::parse(data.at("PlayerCharacters").Value), dancers);

  // Removing the dancer items keeps every dancer: the unsaved one gets its record first.
  me.Script("removeAllCharactersItems");
  EXPECT_TRUE(me.Instances("1001").empty());
  EXPECT_TRUE(me.Instances("1002").empty());
  EXPECT_EQ(Dancers().size(), 2u);
  // A later save of the same records changes nothing and deletes nothing.
  me.Script("saveDataToFireBase", nlohmann::json{{"UserSubUrl", "PlayerCharacters"}, {"ParameterJson", "[]"}});
  EXPECT_EQ(Dancers().size(), 2u);
  // A name the script does not save under is answered with a plain false, not with a failed
  // request.
  EXPECT_EQ(*me.Script("saveDataToFireBase", nlohmann::json{{"UserSubUrl", "Secrets"}, {"ParameterJson", "[]"}}),
            false);
}

TEST_F(DocumentRulesTest, SellingADancerSparesTheTeamAndTheLastOfASex) {
  me.Script("unlockAllCharacters"); // 1001, 1003 and 1005 female, 1002, 1004 and 1006 male
  me.Script("removeAllCharactersItems");
  // Finds the instance id the server gave to the dancer of an item id. Without such a dancer it
  // gives an empty string.
  const auto id = [&](const char* itemId) {
    for (const auto& dancer : Dancers()) {
      if (dancer["Id"] == itemId) return dancer["IId"].get<std::string>();
    }
    return std::string();
  };
  const auto mira = id("1001");
  const auto lua = id("1003");
  const auto nova = id("1005");
  UpdateUserDataRequest team;
  // The team is stored as user data: instance ids in one string, parted by a space. It holds one
  // woman and one man here.
  team.Data = {{"PlayerCurrentCharacters", mira + " " + id("1002")}};
  me.Call<UpdateUserDataResult>(&PlayFabClient::UpdateUserData, team);
  const int before = me.Balances().at("SC");
  struct Case {
    std::string instanceId;
    bool sold;
    int received;
  };
  const Case cases[] = {
      {mira, false, 0},     // in the team
      {"nobody", false, 0}, // not a dancer of this player
      {lua, true, 600},     // the sell price of a rarity-2 dancer
      {lua, false, 0},      // already sold
      {nova, true, 1500},   // rarity 3: 1500 SC (and 10 HC)
  };
  for (const auto& c : cases) {
    // Taken anew for each row, so the difference below is what this one request paid.
    const int start = me.Balances().at("SC");
    EXPECT_EQ(*me.Script("removeCharacter", nlohmann::json{{"CharacterInstanceId", c.instanceId}}), c.sold)
        << c.instanceId;
    EXPECT_EQ(me.Balances().at("SC") - start, c.received) << c.instanceId;
  }
  // The two sales add up to 2100 SC; the three refused rows must have added nothing.
  EXPECT_EQ(me.Balances().at("SC"), before + 600 + 1500);
  // Mira is now the only woman: out of the team she still stays.
  team.Data = {{"PlayerCurrentCharacters", ""}};
  me.Call<UpdateUserDataResult>(&PlayFabClient::UpdateUserData, team);
  EXPECT_EQ(*me.Script("removeCharacter", nlohmann::json{{"CharacterInstanceId", mira}}), false);
  // Six dancers less the two sold; the refused requests removed none.
  EXPECT_EQ(Dancers().size(), 4u);
}

TEST_F(DocumentRulesTest, EquipmentNeedsOwnedStaffInItsOpenSlotOnOneDancerOnly) {
  me.Script("unlockAllCharacters");
  me.Script("unlockAllTrainers"); // 2001 agent (slot 0), 2002 coach (slot 3, opens at level 10), ...
  me.Script("removeAllCharactersItems");
  me.Script("removeAllPersonnelItems");
  const auto doc = me.Document();
  ASSERT_EQ(doc["Personnel"].size(), 4u);
  // Document order decides who is first and second; the check after the loop relies on second
  // being index 1.
  const auto first = doc["PlayerCharacters"][0]["IId"].get<std::string>();
  const auto second = doc["PlayerCharacters"][1]["IId"].get<std::string>();
  std::string agent;
  std::string coach;
  for (const auto& member : doc["Personnel"]) {
    if (member["Id"] == "2001") agent = member["IId"];
    if (member["Id"] == "2002") coach = member["IId"];
  }
  struct Case {
    std::string dancer;
    nlohmann::json equipment;
    bool saved;
  };
  // The position in the array is the slot. Order matters: the agent is refused to the second
  // dancer while the first one has it, and the same request passes in the last row because the row
  // before emptied the first dancer's slots.
  const Case cases[] = {
      {first, {agent, "", "", ""}, true},       {second, {agent, "", "", ""}, false}, // already on the first dancer
      {first, {"", agent, "", ""}, false},                                            // an agent in the manager's slot
      {first, {"", "", "", coach}, false},                                            // slot closed below level 10
      {first, {"stranger", "", "", ""}, false}, {first, {"", "", "", ""}, true},      // taking it off
      {second, {agent, "", "", ""}, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(*me.Script("saveCharacterEquipment",
                         nlohmann::json{{"CharacterInstanceId", c.dancer}, {"Equipment", c.equipment}}),
              c.saved)
        << c.equipment;
  }
  EXPECT_EQ(me.Document()["PlayerCharacters"][1]["CE"], (nlohmann::json{agent, "", "", ""}));
  std::optional<PlayFabError> error;
  // Two entries instead of four make a malformed request, which fails with an error, while a
  // well-formed but forbidden choice in the table above is answered with false.
  me.Script("saveCharacterEquipment", nlohmann::json{{"CharacterInstanceId", first}, {"Equipment", {"", ""}}}, &error);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->Error, PlayFabErrorCode::InvalidParams);
}

} // namespace
} // namespace platform::playfab
