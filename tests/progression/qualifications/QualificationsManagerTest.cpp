/*
 * Tests the lookup of a qualification step by rarity and step id, including the answer when either
 * has no entry. The sample gives rarity 1 three steps in mixed order and rarity 2 five in order,
 * with distinct MaxLevel values that tell which step was picked. When no exact match exists, the
 * id serves as a position in the last rarity's steps, held within their bounds.
 */
#include "progression/qualifications/QualificationsManager.h"

#include "engine/core/Debug.h"

#include "tests/progression/LogMatch.h"

#include <gtest/gtest.h>

namespace {

using namespace Marivel::Assets::InternalAssets::Scripts::Character::Qualifications;

Qualification Step(int id, int maxLevel) { return Qualification{id, maxLevel, id * 10}; }

QualificationsManager Sample() {
  QualificationsManager manager;
  manager.QualificationNames = {"Q0", "Q1", "Q2", "Q3", "Q4"};
  manager.RarityQualifications = {
      RarityQualification{1, {Step(2, 30), Step(0, 10), Step(1, 20)}},
      RarityQualification{2, {Step(0, 11), Step(1, 21), Step(2, 31), Step(3, 41), Step(4, 51)}}};
  return manager;
}

TEST(QualificationsManagerTest, FindsTheStepByIdWhateverTheOrder) {
  const auto manager = Sample();
  EXPECT_EQ(manager.GetQualification(1, 2)->MaxLevel, 30);
  EXPECT_EQ(manager.GetRarityQualifications(7), nullptr);
  EXPECT_EQ(manager.GetRarityQualifications(2)->Qualifications.size(), 5u);
}

TEST(QualificationsManagerTest, FallsBackByPositionInTheLastRarityWithoutReadingPastIt) {
  const auto manager = Sample();
  engine::LogCapture log;
  // Rarity 1 has no step 3, so position 3 of rarity 2 answers, with 41.
  EXPECT_EQ(manager.GetQualification(1, 3)->MaxLevel, 41);
  // A rarity without an entry takes the same fallback.
  EXPECT_EQ(manager.GetQualification(5, 1)->MaxLevel, 21);
  EXPECT_TRUE(Marivel::Testing::HasLogLine(log, engine::LogLevel::Error, "No qualifications for rarity 5"));
  // Position 9 is past the five steps and becomes the last one, 51; -1 below becomes the first,
  // 11.
  EXPECT_EQ(manager.GetQualification(1, 9)->MaxLevel, 51);
  EXPECT_EQ(manager.GetQualification(5, -1)->MaxLevel, 11);
  EXPECT_TRUE(Marivel::Testing::HasLogLine(log, engine::LogLevel::Error, "answering the nearest step"));
  // With no rarities there is nothing to fall back on, so the result is null.
  EXPECT_EQ(QualificationsManager().GetQualification(1, 0), nullptr);
}

TEST(QualificationsManagerTest, NamesByIndex) {
  const auto manager = Sample();
  EXPECT_TRUE(manager.HasQualificationWithIndex(4));
  EXPECT_FALSE(manager.HasQualificationWithIndex(5));
  EXPECT_FALSE(manager.HasQualificationWithIndex(-1));
}

TEST(QualificationsManagerTest, Text) {
  QualificationsManager manager;
  manager.RarityQualifications = {RarityQualification{1, {Step(0, 10), Step(1, 20)}}};
  EXPECT_EQ(manager.ToString(), "RarityQualifications: Rarity: 1, Qualifications: Id: 0, MaxLevel: 10, "
                                "ShardsRequired: 0 Id: 1, MaxLevel: 20, ShardsRequired: 10");
}

} // namespace
