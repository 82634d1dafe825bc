/*
 * Checks which score multiplier the adapter gives for a dancer's chosen boosters: a PlayerAccount
 * also has to hold the item in its inventory, while a plain BasePlayer does not.
 */
#include "battle/model/BattlePlayerAdapter.h"

#include "progression/account/PlayerAccount.h"
#include "progression/players/BasePlayer.h"

#include <gtest/gtest.h>

#include <memory>

namespace Marivel {
namespace {

using Data::TableDatabase::Records::BuffType;

std::shared_ptr<BuffInventoryItem> ScoreBooster() {
  CatalogItem item;
  item.ItemId = "5001";
  item.ItemClass = "Buff";
  item.CustomData = R"({"BuffType": "Score", "Value": 1.5})";
  return std::make_shared<BuffInventoryItem>(item);
}

TEST(BattlePlayerAdapter, TheAccountsBoostersApplyOnlyWhenHeld) {
  auto account = std::make_shared<PlayerAccount>("Dancer");
  account->SetCurrentBuffs({ScoreBooster()});
  EXPECT_FLOAT_EQ(BattlePlayerAdapter(account).GetBuffValue(BuffType::Score), 1.0f)
      << "picked but not in the inventory";
  // The second argument must equal the ItemId of ScoreBooster, since it ties the held item to the
  // picked one. Once it is held, the value goes from the neutral 1.0 to the booster's 1.5.
  account->Inventory.AddItem("instance-1", "5001", 1);
  EXPECT_FLOAT_EQ(BattlePlayerAdapter(account).GetBuffValue(BuffType::Score), 1.5f);
  // Other dancers (bots, remote players) bring their own boosters.
  auto bot = std::make_shared<BasePlayer>("Bot");
  bot->SetCurrentBuffs({ScoreBooster()});
  EXPECT_FLOAT_EQ(BattlePlayerAdapter(bot).GetBuffValue(BuffType::Score), 1.5f);
}

} // namespace
} // namespace Marivel
