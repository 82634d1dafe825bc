/*
 * Exercises an inventory that keeps one slot per item id and adjusts its amount in place, with a
 * small catalog supplying item types and buff kinds. The tests add, remove and clear, then read
 * back slots, amounts and change events. Ids match without regard to case. The catalog is filled
 * before each test because the queries by type and by amount leave out items it lacks.
 */
#include "progression/inventory/InventoryModel.h"

#include "tests/progression/CatalogTestData.h"

#include <gtest/gtest.h>

namespace {

using namespace Marivel;
using Marivel::Testing::Entry;

class InventoryModelTest : public testing::Test {
protected:
  void SetUp() override {
    ItemsCatalog::SetItems(std::vector<CatalogItem>{
        Entry("drink", "TrainDrink"), Entry("score", "Buff", R"({"BuffType":"Score","Value":1.5})"),
        Entry("miss", "Buff", R"({"BuffType":"Miss","Value":2})"), Entry("shard", "Shard")});
  }

  InventoryModel inventory;
};

TEST_F(InventoryModelTest, AddingMergesByIdIgnoringCaseAndKeepsTheFirstInstance) {
  inventory.AddItem("i1", "drink", 3);
  // The slot is held across the second add to show that the same object is updated, not replaced.
  const auto slot = inventory.Slots().front();
  int changes = 0;
  slot->OnAmountChangedEvent.Add([&changes] { ++changes; });
  inventory.AddItem("i2", "DRINK", 2);
  ASSERT_EQ(inventory.Slots().size(), 1u);
  EXPECT_EQ(slot->InstanceId(), "i1");
  EXPECT_EQ(slot->Id(), "drink");
  EXPECT_EQ(slot->Amount(), 5);
  // The handler was attached after the first add, so only the merge counts: 3 + 2 = 5 in a single
  // change.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(inventory.GetAmountOfItem("Drink"), 5);
  EXPECT_EQ(inventory.GetSlotByInstanceId("I1"), slot);
  // The instance id of a merged add is not kept, so looking it up finds nothing.
  EXPECT_EQ(inventory.GetSlotByInstanceId("i2"), nullptr);
}

TEST_F(InventoryModelTest, RemovingPastZeroKeepsTheSlotButHidesIt) {
  inventory.AddItem("i1", "shard", 3);
  inventory.RemoveItem("SHARD", 5);
  ASSERT_EQ(inventory.Slots().size(), 1u);
  // The slot keeps the raw 3 - 5 = -2. The per-item query answers 0 for it, while the total over
  // all slots still includes the -2.
  EXPECT_EQ(inventory.Slots()[0]->Amount(), -2);
  EXPECT_EQ(inventory.GetAmountOfItem("shard"), 0);
  EXPECT_TRUE(inventory.GetAllItemsOfType(ItemType::Shard).empty());
  EXPECT_EQ(inventory.GetAllItemsAmount(), -2);
  // Only a removal of an id no slot has sweeps the empty slots, and it changes no amount.
  inventory.AddItem("i2", "drink", 1);
  inventory.RemoveItem("nothing", 1);
  ASSERT_EQ(inventory.Slots().size(), 1u);
  EXPECT_EQ(inventory.Slots()[0]->Id(), "drink");
  EXPECT_EQ(inventory.Slots()[0]->Amount(), 1);
}

// The account's refresh: Clear, then add every backend instance again.
TEST_F(InventoryModelTest, ClearZeroesEverySlotAndARefreshReusesHeldSlots) {
  inventory.AddItem("i1", "drink", 2);
  inventory.AddItem("i2", "shard", 4);
  const auto drinkSlot = inventory.Slots()[0];
  int drinkChanges = 0;
  drinkSlot->OnAmountChangedEvent.Add([&drinkChanges] { ++drinkChanges; });
  inventory.Clear();
  EXPECT_EQ(inventory.Slots().size(), 2u);
  for (const auto& slot : inventory.Slots()) {
    EXPECT_EQ(slot->Amount(), 0);
  }
  EXPECT_EQ(inventory.GetAmountOfItem("drink"), 0);
  EXPECT_EQ(inventory.GetAmountOfItem("shard"), 0);

  inventory.AddItem("i9", "drink", 1);
  inventory.AddItem("i10", "drink", 1);
  inventory.AddItem("i3", "score", 1);
  EXPECT_EQ(inventory.Slots().size(), 3u);
  EXPECT_EQ(inventory.Slots()[0], drinkSlot);
  EXPECT_EQ(drinkSlot->Amount(), 2);
  EXPECT_EQ(drinkSlot->InstanceId(), "i1");
  // Clear raises one change and the two later adds of "drink" one each, making 3; the "score" add
  // touches another slot.
  EXPECT_EQ(drinkChanges, 3);
}

TEST_F(InventoryModelTest, ItemsTheCatalogLacksAreNeverReported) {
  inventory.AddItem("i1", "ghost", 4);
  inventory.AddItem("i2", "miss", 1);
  inventory.AddItem("i3", "score", 2);
  EXPECT_EQ(inventory.GetAmountOfItem("ghost"), 0);
  EXPECT_EQ(inventory.GetAllItemsOfType(ItemType::Buff).size(), 2u);
  EXPECT_EQ(inventory.GetBuffSlotByType(Data::TableDatabase::Records::BuffType::Score), inventory.Slots()[2]);
  EXPECT_EQ(inventory.GetBuffSlotByType(Data::TableDatabase::Records::BuffType::Miss), inventory.Slots()[1]);
  EXPECT_EQ(inventory.GetBuffSlotByType(Data::TableDatabase::Records::BuffType::Perfect), nullptr);
  // The total also counts the item the catalog lacks: 4 + 1 + 2 = 7.
  EXPECT_EQ(inventory.GetAllItemsAmount(), 7);
}

TEST_F(InventoryModelTest, SlotClearRaisesBothEvents) {
  InventorySlotModel slot("i1", "drink", 2);
  std::vector<std::string> raised;
  slot.OnItemSetEvent.Add([&raised] { raised.push_back("item"); });
  slot.OnAmountChangedEvent.Add([&raised] { raised.push_back("amount"); });
  // This first read finds the catalog item that the last check expects to outlast Clear.
  ASSERT_NE(slot.ItemRecord(), nullptr);
  slot.Clear();
  EXPECT_TRUE(slot.IsEmpty());
  EXPECT_EQ(raised, (std::vector<std::string>{"item", "amount"}));
  // The catalog item found before stays kept.
  EXPECT_NE(slot.ItemRecord(), nullptr);
}

} // namespace
