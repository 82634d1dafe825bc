/*
 * Checks the attribute share a staff member gets from the catalog at a given level, and compares
 * it with a dancer's, because the two count levels differently. The last test covers an item whose
 * data cannot be read.
 */
#include "progression/catalog/PersonnelInventoryItem.h"

#include "engine/core/MainThreadQueue.h"
#include "progression/catalog/CharacterInventoryItem.h"
#include "tests/progression/CatalogTestData.h"

#include <gtest/gtest.h>

namespace {

using namespace Marivel;
using Marivel::Social::Attributes;
using Marivel::Testing::Entry;

// A staff member multiplies its bonus by its level itself, a dancer by level − 1.
TEST(PersonnelInventoryItemTest, StaffShareUsesTheLevelItself) {
  const PersonnelInventoryItem staff(Entry("1", "Personnel", R"({
    "Rarity": 1, "PersonnelType": "Coach", "QTEType": "Reflect",
    "InitialDanceAttributes": {"bubbleAttributes": {"skill": 10, "technique": 1}},
    "DanceAttributesBonusPerLevel": {"bubbleAttributes": {"skill": 2, "technique": 4, "speed": -3}}})"));
  EXPECT_EQ(staff.CustomData()->PersonnelType, PersonnelType::Coach);
  // Level 1 already includes one bonus: 10 + 2 = 12 skill and 1 + 4 = 5 technique. The speed bonus
  // of -3 is clamped to 0 when scaled.
  EXPECT_EQ(staff.GetDanceAttributesForLevel(1).BubbleAttributes(), Attributes(12, 5, 0, 0, 0));
  EXPECT_EQ(staff.GetDanceAttributesForLevel(2).BubbleAttributes(), Attributes(14, 9, 0, 0, 0));

  const std::string bonusThree = R"({"bubbleAttributes": {"skill": 3}})";
  const PersonnelInventoryItem member(
      Entry("2", "Personnel", R"({"DanceAttributesBonusPerLevel":)" + bonusThree + "}"));
  const CharacterInventoryItem dancer(
      Entry("3", "Character", R"({"DanceAttributesBonusPerLevel":[)" + bonusThree + "]}"));
  // Same bonus, same level: staff get 3 x 4 = 12, the dancer 3 x (4 - 1) = 9. The dancer's bonus
  // names no dance type and is found under RockNRoll.
  EXPECT_EQ(member.GetDanceAttributesForLevel(4).BubbleAttributes().Skill(), 12);
  EXPECT_EQ(dancer.GetDanceAttributesForLevel(DanceType::RockNRoll, 4).BubbleAttributes().Skill(), 9);
  engine::MainThreadQueue::Drain();
}

TEST(PersonnelInventoryItemTest, WithoutARecordTheShareIsZero) {
  // "[]" is valid JSON but not an object, so there is no record.
  const PersonnelInventoryItem staff(Entry("1", "Personnel", "[]"));
  EXPECT_EQ(staff.CustomData(), nullptr);
  EXPECT_EQ(staff.GetDanceAttributesForLevel(5), Social::DanceAttributes());
}

} // namespace
