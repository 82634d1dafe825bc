#include "battle/stats/BattleStats.h"

#include "battle/helpers/StarRatingHelper.h"
#include "battle/rating/EventsResultFactory.h"
#include "engine/assets/AssetRoot.h"
#include "foundation/tables/EventResultsRecord.h"
#include "foundation/tables/TDB.h"
#include "tests/battle/BattleTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

namespace Marivel {
namespace {

TEST(BattleStatsTest, ZeroMaximumAndZeroCountsGiveZeroNotNaN) {
  BattleStats stats({}, {std::make_shared<Testing::FakePlayer>("p")});
  const auto stat = stats.GetStat("p");
  ASSERT_NE(stat, nullptr);
  stat->SetTotalScore(10.0f);
  EXPECT_EQ(BattleStats::MaxScore(), 0.0f);
  EXPECT_EQ(stat->Rating(), 0.0f);
  EXPECT_EQ(stat->MissesRatio(), 0.0f);
  EXPECT_EQ(stat->Accuracy(), 0.0f);
  EXPECT_EQ(static_cast<int>(stat->Letter()), 0);
}

TEST(BattleStatsTest, LettersNeedAFractionStrictlyAboveTheThreshold) {
  const std::vector<RatingDispersion> thresholds{
      {RatingLetters::C, 0.2f}, {RatingLetters::B, 0.4f}, {RatingLetters::A, 0.6f}, {RatingLetters::S, 0.8f}};
  using Helpers::StarRatingHelper;
  EXPECT_EQ(StarRatingHelper::GetRating(0.5f, thresholds), RatingLetters::B);
  EXPECT_EQ(StarRatingHelper::GetRating(0.8f, thresholds), RatingLetters::A);
  EXPECT_EQ(StarRatingHelper::GetRating(0.81f, thresholds), RatingLetters::S);
  EXPECT_EQ(static_cast<int>(StarRatingHelper::GetRating(0.1f, thresholds)), 0);
  EXPECT_EQ(static_cast<int>(StarRatingHelper::GetRating(std::nanf(""), thresholds)), 0);
  EXPECT_EQ(static_cast<int>(StarRatingHelper::GetRating(0.0f, {{RatingLetters::C, 0.0f}})), 0);
}

TEST(BattleStatsTest, ResetKeepsDanceHPAndCountsAccuracy) {
  BattleStatsInfo stat(std::make_shared<Testing::FakePlayer>("p"));
  stat.CurrentDanceHP = 5;
  stat.MaxDanceHP = 9;
  stat.UpdateRatingCount(EventRating::Bad);
  stat.UpdateRatingCount(EventRating::Good);
  stat.UpdateRatingCount(EventRating::Miss);
  EXPECT_EQ(stat.Accuracy(), 2.0f / 9.0f);
  stat.SetTotalScore(40.0f);
  stat.Reset();
  EXPECT_EQ(stat.ScoreDelta(), -40.0f);
  EXPECT_EQ(stat.TotalCount(), 0);
  EXPECT_EQ(stat.CurrentDanceHP, 5);
  EXPECT_EQ(stat.MaxDanceHP, 9);
}

// Forced ratings always score with the table's first row; that is only right while every family
// multiplies a rating by the same factor. Pins the shipped table.
TEST(BattleStatsTest, ShippedRatingTableAgreesAcrossFamilies) {
  engine::AssetRoot::Set(engine::AssetRoot::Default());
  const auto table =
      Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<Data::TableDatabase::Records::EventResultsRecord>();
  ASSERT_NE(table, nullptr) << "the game ships its rating table";
  ASSERT_FALSE(table->Records().empty());
  const auto& first = table->Records().front()->QTETypeResultsRecords();
  for (const auto& row : table->Records()) {
    for (const auto& record : row->QTETypeResultsRecords()) {
      const auto reference = std::find_if(first.begin(), first.end(),
                                          [&](const auto& r) { return r.Rating() == record.Rating(); });
      ASSERT_NE(reference, first.end()) << "the first row has no " << Common::EnumName(record.Rating());
      EXPECT_EQ(reference->Multiplier(), record.Multiplier()) << Common::EnumName(row->QTEType());
    }
  }
}

} // namespace
} // namespace Marivel
