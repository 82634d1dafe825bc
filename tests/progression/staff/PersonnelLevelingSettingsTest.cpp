/*
 * Checks which personnel slots are open at a given level, what happens to a slot without a
 * configured level, and the settings' text form.
 */
#include "progression/staff/PersonnelLevelingSettings.h"

#include "engine/core/Debug.h"

#include "tests/progression/LogMatch.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace Marivel;

TEST(PersonnelLevelingSettingsTest, SlotsOpenAtTheirLevel) {
  PersonnelLevelingSettings settings;
  // Levels are matched to personnel types by position, with Coach reading the fourth. At level 10
  // the entries 1, 5 and 10 are open, so reaching the exact level is enough.
  settings.SlotsUnlockLevels = {1, 5, 10, 15};
  EXPECT_TRUE(settings.IsSlotUnlocked(PersonnelType::Agent, 10));
  EXPECT_TRUE(settings.IsSlotUnlocked(PersonnelType::Manager, 10));
  EXPECT_TRUE(settings.IsSlotUnlocked(PersonnelType::Assistant, 10));
  EXPECT_FALSE(settings.IsSlotUnlocked(PersonnelType::Coach, 10));
  EXPECT_EQ(settings.GetLevelToUnlockSlot(PersonnelType::Coach), 15);
}

TEST(PersonnelLevelingSettingsTest, ASlotWithoutAnEntryStaysLocked) {
  PersonnelLevelingSettings settings;
  settings.SlotsUnlockLevels = {1, 5};
  engine::LogCapture log;
  // A missing entry reads as the largest int, which is why even level 1000 leaves such a slot
  // locked.
  EXPECT_EQ(settings.GetLevelToUnlockSlot(PersonnelType::Coach), std::numeric_limits<int>::max());
  EXPECT_FALSE(settings.IsSlotUnlocked(PersonnelType::Assistant, 1000));
  EXPECT_TRUE(Marivel::Testing::HasLogLine(log, engine::LogLevel::Error, "No unlock level for the Coach slot"));
}

TEST(PersonnelLevelingSettingsTest, Text) {
  PersonnelLevelingSettings settings;
  settings.RarityLevels = {PersonnelRarityLevel{1, 20}};
  settings.SlotsUnlockLevels = {1, 5};
  EXPECT_EQ(settings.ToString(), " Rarity: 1, MaxLevel: 20  ||  1  5 ");
}

} // namespace
