/*
 * Checks that a shard count is turned into a qualification level by the steps of the dancer's
 * rarity.
 */
#include "progression/experience/CharacterQualificationExperienceModel.h"

#include "foundation/serialization/JsonSerializer.h"
#include "progression/leveling/ExperienceTable.h"

#include <gtest/gtest.h>

namespace Marivel {
namespace {

TEST(CharacterQualificationExperienceModelTest, LevelByShardsFollowsTheStepRule) {
  // The steps are listed out of order, 2, 0, 1, so the level has to follow their ids and not their
  // position.
  ExperienceTable::SetQualificationsManager(
      Common::Serialization::JsonSerializer::Deserialize<Qualifications::QualificationsManager>(
          R"({"QualificationNames":["Q0","Q1","Q2"],"RarityQualifications":[{"Rarity":1,"Qualifications":[
          {"Id":2,"MaxLevel":30,"ShardsRequired":30},{"Id":0,"MaxLevel":10,"ShardsRequired":0},{"Id":1,"MaxLevel":20,"ShardsRequired":10}]}]})"));
  const CharacterQualificationExperienceModel model(0, 0, 1);
  struct Case {
    int shards;
    int level;
  };
  // 25 shards pass the 10 of step 1 but not the 30 of step 2, so the level stays 1.
  for (const Case c : {Case{10, 1}, Case{25, 1}, Case{5, 0}, Case{40, 2}, Case{0, 0}}) {
    EXPECT_EQ(model.GetLevelByExperience(c.shards), c.level) << c.shards;
  }
  EXPECT_EQ(model.GetNextLevelExperience(), 10);
  EXPECT_EQ(model.GetDisplayNamePrefix(), "");
  // A level past the names shows the highest step's name (the key itself without a table).
  EXPECT_EQ(model.GetDisplayName(7), "Q2");
}

} // namespace
} // namespace Marivel
