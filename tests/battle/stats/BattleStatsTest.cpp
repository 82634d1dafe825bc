/*
 * Checks the arithmetic behind a battle's result: rating, letter, accuracy, reset and maximum
 * score. The first tests work on statistics filled by hand, with no events or rules. The last two
 * read the shipped tables through the default asset root, so a change to the game's data can make
 * them fail as well as a change to the code. The attribute test also fills the items catalog
 * before it creates its dancers.
 */
#include "battle/stats/BattleStats.h"

#include "battle/helpers/StarRatingHelper.h"
#include "battle/rating/EventsResultFactory.h"
#include "engine/assets/AssetRoot.h"
#include "foundation/tables/EventResultsRecord.h"
#include "foundation/tables/TDB.h"
#include "progression/catalog/ItemsCatalog.h"
#include "progression/dancers/Character.h"
#include "tests/battle/BattleTestSupport.h"
#include "tests/battle/manager/BattleTestWorld.h"
#include "tests/progression/CatalogTestData.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

namespace Marivel {
namespace {

TEST(BattleStatsTest, ZeroMaximumAndZeroCountsGiveZeroNotNaN) {
  BattleStats stats({}, {std::make_shared<Testing::FakePlayer>("p")});
  const auto stat = stats.GetStat("p");
  ASSERT_NE(stat, nullptr);
  // A score over a maximum of 0 would divide to infinity, and the ratios without any pass would be
  // 0 / 0; each has to come out as 0.
  stat->SetTotalScore(10.0f);
  EXPECT_EQ(BattleStats::MaxScore(), 0.0f);
  EXPECT_EQ(stat->Rating(), 0.0f);
  EXPECT_EQ(stat->MissesRatio(), 0.0f);
  EXPECT_EQ(stat->Accuracy(), 0.0f);
  // The value 0 stands for no letter: it is the result when the fraction passes none of the
  // thresholds.
  EXPECT_EQ(static_cast<int>(stat->Letter()), 0);
}

TEST(BattleStatsTest, LettersNeedAFractionStrictlyAboveTheThreshold) {
  const std::vector<RatingDispersion> thresholds{
      {RatingLetters::C, 0.2f}, {RatingLetters::B, 0.4f}, {RatingLetters::A, 0.6f}, {RatingLetters::S, 0.8f}};
  using Helpers::StarRatingHelper;
  EXPECT_EQ(StarRatingHelper::GetRating(0.5f, thresholds), RatingLetters::B);
  // Exactly on the S threshold is not enough, so 0.8 stays at A while 0.81 reaches S.
  EXPECT_EQ(StarRatingHelper::GetRating(0.8f, thresholds), RatingLetters::A);
  EXPECT_EQ(StarRatingHelper::GetRating(0.81f, thresholds), RatingLetters::S);
  EXPECT_EQ(static_cast<int>(StarRatingHelper::GetRating(0.1f, thresholds)), 0);
  // Comparisons with NaN are false, so no threshold is passed and no letter is given.
  EXPECT_EQ(static_cast<int>(StarRatingHelper::GetRating(std::nanf(""), thresholds)), 0);
  // Even a threshold of 0 has to be exceeded, so a fraction of 0 earns nothing.
  EXPECT_EQ(static_cast<int>(StarRatingHelper::GetRating(0.0f, {{RatingLetters::C, 0.0f}})), 0);
}

TEST(BattleStatsTest, ResetKeepsDanceHPAndCountsAccuracy) {
  BattleStatsInfo stat(std::make_shared<Testing::FakePlayer>("p"));
  stat.CurrentDanceHP = 5;
  stat.MaxDanceHP = 9;
  stat.UpdateRatingCount(EventRating::Bad);
  stat.UpdateRatingCount(EventRating::Good);
  stat.UpdateRatingCount(EventRating::Miss);
  // Three passes could bring 9 points of accuracy; the Bad and the Good bring 1 each and the Miss
  // none.
  EXPECT_EQ(stat.Accuracy(), 2.0f / 9.0f);
  stat.SetTotalScore(40.0f);
  stat.Reset();
  // The delta is the new total less the old one, 0 - 40, so a reset shows up as a loss of the
  // whole score. The dance HP below is left alone.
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
  // The first row is the reference for all the others. The check above makes sure that it exists
  // before it is read.
  const auto& first = table->Records().front()->QTETypeResultsRecords();
  for (const auto& row : table->Records()) {
    for (const auto& record : row->QTETypeResultsRecords()) {
      const auto reference =
          std::find_if(first.begin(), first.end(), [&](const auto& r) { return r.Rating() == record.Rating(); });
      // Has to stop the test here, because the next line reads through the iterator.
      ASSERT_NE(reference, first.end()) << "the first row has no " << Common::EnumName(record.Rating());
      EXPECT_EQ(reference->Multiplier(), record.Multiplier()) << Common::EnumName(row->QTEType());
    }
  }
}

// The shipped multipliers divide an attribute level by 20. Two dancers with HipHop Bubble skill 6
// and 4 (Tap) and endurance 10 and 20 (Hold); their Latino and Waterfall values must not count.
TEST(BattleStatsTest, MaxScoreWithAttributesSumsTheDancersAttributesOfTheFamily) {
  engine::AssetRoot::Set(engine::AssetRoot::Default());
  const std::string common =
      R"("Type":"Character","Rarity":1,"Sex":"Female","AbilityType":"Heal","DanceType":"HipHop",)";
  // The characters below are created from an id alone, so their attributes have to be in the
  // catalog first. The Latino 90 and the Waterfall 50 are large on purpose: counting the Latino
  // skill would turn 10 into 100 and the factor 0.5 into 5.
  ItemsCatalog::SetItems(std::vector<CatalogItem>{
      Testing::Entry(
          "910", "Character",
          "{" + common +
              R"("InitialDanceAttributes":[{"danceType":"HipHop","bubbleAttributes":{"skill":6,"endurance":10}},)" +
              R"({"danceType":"Latino","bubbleAttributes":{"skill":90}}]})"),
      Testing::Entry(
          "911", "Character",
          "{" + common +
              R"("InitialDanceAttributes":[{"danceType":"HipHop","bubbleAttributes":{"skill":4,"endurance":20},)" +
              R"("waterfallAttributes":{"skill":50}}]})")});
  const auto first = std::make_shared<Character>("910", "first");
  const auto second = std::make_shared<Character>("911", "second");
  using FlowTesting::MakeEvent;
  // The Showtime among the Taps must not disturb the factor between the two maximums.
  const std::vector<EventModelPtr> taps = {MakeEvent(1, EventTypes::Tap, 1.0f), MakeEvent(2, EventTypes::Tap, 2.0f),
                                           MakeEvent(3, EventTypes::Showtime, 3.0f),
                                           MakeEvent(4, EventTypes::Tap, 4.0f)};
  const std::vector<EventModelPtr> holds = {MakeEvent(1, EventTypes::Hold, 1.0f), MakeEvent(2, EventTypes::Hold, 2.0f)};
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<Character>> characters;
    // A reference to one of the lists above, which therefore have to outlive the cases.
    const std::vector<EventModelPtr>& events;
    float multiplier; // of the plain maximum
  };
  // The factor is the summed attribute divided by 20: 6 + 4 gives 0.5, 6 alone gives 0.3 and 10 +
  // 20 gives 1.5. A null dancer adds nothing, and an empty list makes the maximum 0.
  const std::vector<Case> cases = {
      {"taps, both dancers: skill 10", {first, second}, taps, 0.5f},
      {"taps, one dancer: skill 6", {first, nullptr}, taps, 0.3f},
      {"holds, both dancers: endurance 30", {first, second}, holds, 1.5f},
      {"no dancers: level 0", {}, taps, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float plain = BattleStats::GetMaxScore(c.events, QTEType::Bubble);
    // With a plain maximum of 0 both sides below would be 0 and the comparison would prove
    // nothing.
    ASSERT_GT(plain, 0.0f);
    // The tolerance grows with the plain maximum, since multiplying inside the sum can round
    // differently from multiplying the sum.
    EXPECT_NEAR(BattleStats::GetMaxScoreWithAttributes(QTEType::Bubble, DanceType::HipHop, c.characters, c.events),
                plain * c.multiplier, plain * 1e-5f);
  }
}

} // namespace
} // namespace Marivel
