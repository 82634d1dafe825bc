/*
 * Checks the server's leveling scripts from a player's side: each test sends a script through the
 * session, then compares the answer with the saved record, the items left and the coins spent. The
 * fixture gives every test a new server and player, so tests share no state, but calls within one
 * test build on each other. Raising works on records in the player's document, so the setup must
 * grant or buy the characters and save them before a script can find them. A raise that the rules
 * turn down is answered with false, while malformed parameters give an error and no answer.
 */
#include "platform/playfab/local/LevelingRules.h"

#include "tests/platform/playfab/LocalServerSession.h"

#include <gtest/gtest.h>

namespace platform::playfab {
namespace {

using servertest::Session;
using servertest::Settings;

// A player with the two starting dancers (rarity 1, level cap 10 at qualification 0) and one
// agent, all saved in the document, plenty of soft currency and a stock of drinks and shards.
class LevelingRulesTest : public ::testing::Test {
protected:
  // The order matters: characters must be held before SaveHeld can write their records, and money
  // must be set before the purchases it pays for. The result is ten of 3001, two each of 3002 and
  // 3003, and twelve of 4001. The instance ids are read last, because the scripts address one held
  // item and not its catalog id.
  void SetUp() override {
    me.Script("grantDefaultCharacters");
    me.SetBalance("SC", 100'000);
    ASSERT_TRUE(me.Buy("SocialHub", "2001", "SC", 800));
    me.SaveHeld("PlayerCharacters", "Character");
    me.SaveHeld("Personnel", "Personnel");
    ASSERT_TRUE(me.Buy("Market", "3001", "SC", 100, 10));
    ASSERT_TRUE(me.Buy("Market", "3002", "SC", 150, 2));
    ASSERT_TRUE(me.Buy("Market", "3003", "SC", 120, 2));
    ASSERT_TRUE(me.Buy("Resources", "4001", "HC", 5, 0));
    me.SetBalance("HC", 1000);
    ASSERT_TRUE(me.Buy("Resources", "4001", "HC", 5, 12));
    mira = me.Instances("1001").at(0);
    teo = me.Instances("1002").at(0);
    agent = me.Instances("2001").at(0);
  }

  // Fetches the document anew on each call, so it shows the state after the latest script. The
  // lookup is on a const document, so sub must name a list that exists. An unknown instance id
  // gives null, which equals no expected number.
  nlohmann::json Record(const char* sub, const std::string& instanceId) {
    const auto document = me.Document();
    for (const auto& record : document[sub]) {
      if (record["IId"] == instanceId) return record;
    }
    return nullptr;
  }

  // SetBalance needs a debug server, since a release server refuses addResources. The server is
  // declared before the session because the session logs in to it while being constructed.
  std::shared_ptr<LocalServer> server = std::make_shared<LocalServer>(Settings(ServerBuild::Debug));
  Session me{server};
  std::string mira;
  std::string teo;
  std::string agent;
};

// The steps run in order on one dancer, and each starts from the level, drinks and coins the one
// before left behind. Reordering them changes every expected number.
TEST_F(LevelingRulesTest, DrinksRaiseLevelsPayTheLevelsPassedAndTakeOnlyWhatIsUsed) {
  struct Step {
    const char* function;
    nlohmann::json drinks;
    bool raised;
    int drinksLeft; // of 3001
    int spent;      // SC taken by this step
    int level;      // dancer L afterwards
    int experience; // dancer E afterwards
  };
  // One 3001 gives 100 experience, and level n costs 50 * (n - 1) coins. The second step therefore
  // pays 300 + 350 + 400 + 450 = 1500 for levels 7 to 10, and its seventh drink stays in the
  // inventory.
  const Step steps[] = {
      // 300 experience: levels 2 to 6 (50 + 100 + 150 + 200 + 250).
      {"raiseCharacterExperienceLevel", {{{"Id", "3001"}, {"Amount", 3}}}, true, 7, 750, 6, 300},
      // Seven sent, but level 10 (900, the cap of qualification 0) needs six.
      {"raiseCharacterExperienceLevel", {{{"Id", "3001"}, {"Amount", 7}}}, true, 1, 1500, 10, 900},
      // At the cap nothing is used.
      {"raiseCharacterExperienceLevel", {{{"Id", "3001"}, {"Amount", 1}}}, false, 1, 0, 10, 900},
      // Not a drink of this kind, or more than held.
      {"raiseCharacterExperienceLevel", {{{"Id", "3002"}, {"Amount", 1}}}, false, 1, 0, 10, 900},
      {"raiseCharacterExperienceLevel", {{{"Id", "3001"}, {"Amount", 2}}}, false, 1, 0, 10, 900},
  };
  for (const auto& step : steps) {
    const int before = me.Balances().at("SC");
    const auto answer = me.Script(step.function, nlohmann::json{{"CharacterId", mira}, {"TrainDrinks", step.drinks}});
    ASSERT_TRUE(answer) << step.drinks;
    EXPECT_EQ(*answer, step.raised) << step.drinks;
    EXPECT_EQ(me.Owned("3001"), step.drinksLeft) << step.drinks;
    EXPECT_EQ(before - me.Balances().at("SC"), step.spent) << step.drinks;
    const auto record = Record("PlayerCharacters", mira);
    EXPECT_EQ(record["L"], step.level) << step.drinks;
    EXPECT_EQ(record["E"], step.experience) << step.drinks;
  }
}

TEST_F(LevelingRulesTest, UnaffordableLevelsChangeNothing) {
  // Level 2 alone costs 50, so 10 coins pay for no level. The raise is all or nothing: drinks,
  // coins and experience must all stay as they were.
  me.SetBalance("SC", 10);
  const auto answer =
      me.Script("raiseCharacterExperienceLevel",
                nlohmann::json{{"CharacterId", teo}, {"TrainDrinks", {{{"Id", "3001"}, {"Amount", 2}}}}});
  EXPECT_EQ(*answer, false);
  EXPECT_EQ(me.Owned("3001"), 10);
  EXPECT_EQ(me.Balances().at("SC"), 10);
  EXPECT_EQ(Record("PlayerCharacters", teo)["E"], 0);
}

// Both raises draw on one purse, so the coins are compared once, after the second: 200 for the
// ability level and 300 for three staff levels, 500 together.
TEST_F(LevelingRulesTest, AbilityAndStaffTracksUseTheirOwnDrinksAndTables) {
  const int before = me.Balances().at("SC");
  EXPECT_EQ(*me.Script("raiseCharacterAbilityLevel",
                       nlohmann::json{{"CharacterId", mira}, {"TrainDrinks", {{{"Id", "3002"}, {"Amount", 2}}}}}),
            true);
  EXPECT_EQ(Record("PlayerCharacters", mira)["AL"], 2);
  // Two of 3002 give 100 ability experience, 50 each, where two of 3003 give a staff member 200.
  EXPECT_EQ(Record("PlayerCharacters", mira)["AE"], 100);
  EXPECT_EQ(Record("PlayerCharacters", mira)["L"], 1); // the experience track is untouched
  EXPECT_EQ(*me.Script("raisePersonnelExperienceLevel",
                       nlohmann::json{{"CharacterId", agent}, {"TrainDrinks", {{{"Id", "3003"}, {"Amount", 2}}}}}),
            true);
  EXPECT_EQ(Record("Personnel", agent)["EM"]["L"], 4); // 200 experience: levels 2 to 4
  EXPECT_EQ(before - me.Balances().at("SC"), 200 + (50 + 100 + 150));
  // A dancer's id is not a staff member's, and a staff drink does not train dancers.
  EXPECT_EQ(*me.Script("raisePersonnelExperienceLevel",
                       nlohmann::json{{"CharacterId", mira}, {"TrainDrinks", {{{"Id", "3001"}, {"Amount", 1}}}}}),
            false);
  // An instance id the player does not hold is an ordinary refusal. Ten of 3001 are still in stock
  // here, so a lack of drinks cannot be the reason.
  EXPECT_EQ(
      *me.Script("raiseCharacterExperienceLevel",
                 nlohmann::json{{"CharacterId", "someone-else"}, {"TrainDrinks", {{{"Id", "3001"}, {"Amount", 1}}}}}),
      false);
  // TrainDrinks must be a list. Text in its place is an error in the request itself, so the script
  // gives no answer at all.
  std::optional<PlayFabError> error;
  EXPECT_FALSE(me.Script("raiseCharacterExperienceLevel", nlohmann::json{{"CharacterId", mira}, {"TrainDrinks", "all"}},
                         &error));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->Error, PlayFabErrorCode::InvalidParams);
}

TEST_F(LevelingRulesTest, ShardsOfTheDancersDanceRaiseTheQualification) {
  // Twelve shards: past step 1 (10) but short of step 2 (30).
  const auto raised = me.Script("raiseCharacterQualification",
                                nlohmann::json{{"CharacterId", mira}, {"Shards", {{{"Id", "4001"}, {"Amount", 12}}}}});
  EXPECT_EQ(*raised, (nlohmann::json{{"WasRaised", true}, {"Experience", 12}, {"Qualification", 1}}));
  EXPECT_EQ(Record("PlayerCharacters", mira)["Q"], 1);
  // All twelve shards are taken although step 1 needs ten; the two extra count towards the 30 of
  // step 2.
  EXPECT_EQ(me.Owned("4001"), 0);
  // Mira's shards do not fit Teo's dance.
  me.Buy("Resources", "4001", "HC", 5, 2);
  const auto refused = me.Script("raiseCharacterQualification",
                                 nlohmann::json{{"CharacterId", teo}, {"Shards", {{{"Id", "4001"}, {"Amount", 2}}}}});
  EXPECT_EQ((*refused)["WasRaised"], false);
  EXPECT_EQ(me.Owned("4001"), 2);
  // The new qualification lifts the level cap of 10: 12 drinks (1200) reach level 11 (1100).
  ASSERT_TRUE(me.Buy("Market", "3001", "SC", 100, 2));
  EXPECT_EQ(*me.Script("raiseCharacterExperienceLevel",
                       nlohmann::json{{"CharacterId", mira}, {"TrainDrinks", {{{"Id", "3001"}, {"Amount", 12}}}}}),
            true);
  EXPECT_EQ(Record("PlayerCharacters", mira)["L"], 11);
  // The 100 experience above the 1100 of level 11 is kept, since the level cap no longer stops the
  // drinks at 900.
  EXPECT_EQ(Record("PlayerCharacters", mira)["E"], 1200);
}

// Neither table script takes an argument. The first level must need 0 experience, so that a new
// record with none already has a level.
TEST_F(LevelingRulesTest, LevelingTablesListEveryRarity) {
  for (const char* function : {"getCharacterLevelingData", "getPersonnelLevelingData"}) {
    const auto table = me.Script(function);
    ASSERT_TRUE(table) << function;
    ASSERT_FALSE((*table)["LevelsByRarity"].empty()) << function;
    EXPECT_EQ((*table)["LevelsByRarity"][0]["Levels"][0]["RequiredExperience"], 0) << function;
  }
}

} // namespace
} // namespace platform::playfab
