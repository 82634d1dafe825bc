/*
 * Checks the helpers that merge rewards, collect them from quests and pick the strongest dancer.
 * Rewards are compared through their printed form, which shows id, amount and source together.
 * Quests and catalog dancers are built by small helpers, and the dancers have to be placed in the
 * static ItemsCatalog before characters are made from their ids. The tests also check that the
 * inputs keep their amounts after merging.
 */
#include "progression/extensions/GenericCollectionExtensions.h"

#include "progression/catalog/CatalogItem.h"
#include "progression/catalog/ItemsCatalog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Marivel {
namespace {

using Assets::InternalAssets::Scripts::Common::Extensions::GenericCollectionExtensions;
using Assets::InternalAssets::Scripts::Common::Extensions::ShrinkRewards;

std::shared_ptr<QuestModel> Quest(std::vector<GameLevelReward> rewards) {
  auto quest = std::make_shared<QuestModel>();
  quest->Rewards = std::move(rewards);
  return quest;
}

// A catalog dancer with these HipHop bubble values at level 1.
CatalogItem Dancer(const std::string& id, int skill, int power) {
  // The attributes are spliced into the JSON text as numbers, so the dancer passes through the
  // same custom data form as a catalog item.
  CatalogItem item;
  item.ItemId = id;
  item.ItemClass = "Character";
  item.CustomData = R"({"Type":"Character","Rarity":1,"Sex":"Female","AbilityType":"Heal","DanceType":"HipHop",)"
                    R"("InitialDanceAttributes":[{"danceType":"HipHop","bubbleAttributes":{"skill":)" +
                    std::to_string(skill) + R"(,"power":)" + std::to_string(power) + R"(}}]})";
  return item;
}

TEST(GenericCollectionExtensionsTest, MergesIntoTheFirstRewardOfAnIdWhenItsSourceIsTheSame) {
  const std::vector<GameLevelReward> rewards{{"X", 1, ResourceSource::Story},
                                             {"X", 2, ResourceSource::Market},
                                             {"X", 3, ResourceSource::Market},
                                             {"Y", 4, ResourceSource::Story},
                                             {"X", 5, ResourceSource::Story}};
  // Only the last X joins an earlier entry: it comes from Story like the first X, giving 1 + 5 = 6
  // at the first one's place, even though other rewards stand between them. The two Market rewards
  // share a source yet are not merged with each other.
  const auto merged = GenericCollectionExtensions::ShrinkGameLevelRewards(rewards);
  // The Market rewards of X meet the Story one first: each stays an entry of its own.
  ASSERT_EQ(merged.size(), 4u);
  EXPECT_EQ(merged[0].ToString(), "Id: X, Amount: 6 (from Story)");
  EXPECT_EQ(merged[1].ToString(), "Id: X, Amount: 2 (from Market)");
  EXPECT_EQ(merged[2].ToString(), "Id: X, Amount: 3 (from Market)");
  EXPECT_EQ(merged[3].ToString(), "Id: Y, Amount: 4 (from Story)");
  // Merging works on copies: the amounts passed in are still 1 and 2.
  EXPECT_EQ(rewards[0].Amount, 1);
  EXPECT_EQ(rewards[1].Amount, 2);
}

TEST(GenericCollectionExtensionsTest, QuestRewardsAreJoinedInOrderAndMergedWhenAsked) {
  const std::vector<std::shared_ptr<QuestModel>> quests{
      Quest({{"Exp", 10, ResourceSource::RegularQuest}, {"SC", 5, ResourceSource::RegularQuest}}), nullptr,
      Quest({{"Exp", 20, ResourceSource::RegularQuest}})};
  // The null quest is skipped, leaving 2 + 1 = 3 rewards in quest order.
  const auto joined = GenericCollectionExtensions::GetGameLevelRewards(quests, ShrinkRewards::No);
  ASSERT_EQ(joined.size(), 3u);
  EXPECT_EQ(joined[2].ToString(), "Id: Exp, Amount: 20 (from RegularQuest)");
  // The two Exp rewards share a source and become 10 + 20 = 30 at the first one's place, with SC
  // kept after them.
  const auto merged = GenericCollectionExtensions::GetGameLevelRewards(quests, ShrinkRewards::Yes);
  ASSERT_EQ(merged.size(), 2u);
  EXPECT_EQ(merged[0].ToString(), "Id: Exp, Amount: 30 (from RegularQuest)");
  // The quest still holds its own 10, so asking again would not add up the rewards twice.
  EXPECT_EQ(quests[0]->Rewards[0].Amount, 10);
  EXPECT_TRUE(GenericCollectionExtensions::GetGameLevelRewards({}, ShrinkRewards::Yes).empty());
}

TEST(GenericCollectionExtensionsTest, TheStrongestDancerIsTheEarliestOfTheLargestTotal) {
  // Dancers 2 and 3 have the same values, so only their position in the list can decide between
  // them.
  ItemsCatalog::SetItems(std::vector<CatalogItem>{Dancer("1", 3, 90), Dancer("2", 8, 1), Dancer("3", 8, 1)});
  const auto make = [](const std::string& id, const std::string& instance) {
    return std::make_shared<Character>(id, instance);
  };
  const auto weak = make("1", "weak");
  const auto first = make("2", "first");
  const auto second = make("3", "second");
  // Power is not part of the total: the weak dancer's 90 power does not count.
  EXPECT_EQ(GenericCollectionExtensions::GetCharacterWithHighestPower({weak, nullptr, first, second}), first);
  // Swapping the two equal dancers swaps the answer, which shows that the earlier one wins and not
  // a particular id.
  EXPECT_EQ(GenericCollectionExtensions::GetCharacterWithHighestPower({second, first}), second);
  EXPECT_EQ(GenericCollectionExtensions::GetCharacterWithHighestPower({weak}), weak);
  // An empty list has no strongest dancer and gives null, so callers have to allow for that.
  EXPECT_EQ(GenericCollectionExtensions::GetCharacterWithHighestPower({}), nullptr);
}

} // namespace
} // namespace Marivel
