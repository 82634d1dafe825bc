/*
 * Checks the bot rivals that fill a story battle: Make builds them from the catalog's dancers and
 * the player's account, and JoinStoryBattle puts them into the application's MultiplayerPlayers.
 * The catalog and the requested number of rivals are set through static calls, so the fixture runs
 * the static resets before and after each test.
 */
#include "dancers/bots/StageCrowd.h"

#include "dancers/controllers/IBotPlayer.h"
#include "engine/core/StaticResets.h"
#include "foundation/application/ApplicationManager.h"
#include "progression/account/PlayerAccount.h"
#include "progression/catalog/ItemsCatalog.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace Marivel;
using Marivel::Dancers::StageCrowd;

CatalogItem Dancer(std::string id) {
  CatalogItem item;
  item.ItemId = std::move(id);
  item.ItemClass = "Character";
  item.CustomData = R"({"Type":"Character","Sex":"Female","CharacterViewAddressable":"Dancers/BattleDancer"})";
  return item;
}

class StageCrowdTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The reset has to precede SetItems, because it empties the catalog.
    engine::StaticResets::RunAll();
    ItemsCatalog::SetItems(std::vector<CatalogItem>{Dancer("1001"), Dancer("1002"), Dancer("1003")});
    account = std::make_shared<PlayerAccount>("Dancer");
    account->Characters.push_back(std::make_shared<Character>("1002", "mine"));
    // Picks the owned character by the id "mine" given above, not by its catalog id 1002.
    account->CurrentCharacters = {"mine"};
    app = std::make_shared<Application::ApplicationManager>(account, Application::ApplicationSettings{}, nullptr);
    app->CurrentGameMode = GameMode::Story;
  }
  void TearDown() override { engine::StaticResets::RunAll(); }

  std::shared_ptr<PlayerAccount> account;
  std::shared_ptr<Application::ApplicationManager> app;
};

std::string DancerOf(const BasePlayer& bot) {
  const auto records = bot.GetCurrentCharactersRecords();
  // Answers "none" for no record, several records or a null one, so a wrongly dressed bot fails
  // the comparison instead of crashing the test.
  return records.size() == 1 && records.front() != nullptr ? records.front()->Item().ItemId : std::string("none");
}

TEST_F(StageCrowdTest, RivalsWearOtherDancersFirstAndRollTheirOwnSeeds) {
  const auto bots = StageCrowd::Make(*account, 3);
  ASSERT_EQ(bots.size(), 3u);
  std::set<std::string> ids;
  std::set<std::int32_t> seeds;
  for (const auto& bot : bots) {
    ASSERT_TRUE(bot->IsBot());
    ids.insert(bot->PlayerId());
    // The cast to a reference throws if a bot does not implement IBotPlayer, which fails the test.
    seeds.insert(dynamic_cast<const Dancers::IBotPlayer&>(*bot).RandomSeed());
  }
  EXPECT_EQ(ids.size(), 3u);
  EXPECT_EQ(seeds.size(), 3u);
  // The two dancers the player did not pick come first; the third rival wears the player's own.
  EXPECT_EQ(DancerOf(*bots[0]), "1001");
  EXPECT_EQ(DancerOf(*bots[1]), "1003");
  EXPECT_EQ(DancerOf(*bots[2]), "1002");
}

TEST_F(StageCrowdTest, EmptyCatalogGivesNoRivals) {
  // The fixture still holds the account after this second reset, so the empty catalog is what
  // leaves Make without rivals.
  engine::StaticResets::RunAll();
  EXPECT_TRUE(StageCrowd::Make(*account, 3).empty());
}

TEST_F(StageCrowdTest, OnlyStoryBattlesWithoutOtherPlayersGetRivals) {
  StageCrowd::JoinStoryBattle(*app);
  EXPECT_TRUE(app->MultiplayerPlayers.empty()) << "no rivals until the game asks for them";

  StageCrowd::SetStoryRivals(StageCrowd::STORY_RIVALS);
  StageCrowd::JoinStoryBattle(*app);
  ASSERT_EQ(app->MultiplayerPlayers.size(), 3u);
  // The next story battle replaces the rivals instead of adding three more.
  StageCrowd::JoinStoryBattle(*app);
  EXPECT_EQ(app->MultiplayerPlayers.size(), 3u);

  // A list with a human player stays as it is: no rivals are added and the same object remains in
  // front.
  const auto human = std::make_shared<BasePlayer>("Friend");
  app->MultiplayerPlayers = {human};
  StageCrowd::JoinStoryBattle(*app);
  ASSERT_EQ(app->MultiplayerPlayers.size(), 1u);
  EXPECT_EQ(app->MultiplayerPlayers.front(), human);

  // With the list empty and rivals still requested, only the game mode can keep them away.
  app->MultiplayerPlayers.clear();
  app->CurrentGameMode = GameMode::Multiplayer;
  StageCrowd::JoinStoryBattle(*app);
  EXPECT_TRUE(app->MultiplayerPlayers.empty());
}

} // namespace
