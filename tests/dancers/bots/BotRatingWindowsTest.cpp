/*
 * Checks which rating windows a bot gets for a marker family: the family's own row, else the first
 * complete row of the table, else built-in values. Both tests choose the asset root before calling
 * ForQTEType, and the log capture shows whether a fallback was reported.
 */
#include "dancers/bots/BotRatingWindows.h"

#include "engine/assets/AssetRoot.h"
#include "engine/core/Debug.h"
#include "tests/dancers/DancerTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Marivel;
using Marivel::Dancers::BotRatingWindows;

TEST(BotRatingWindowsTest, FamilyRowOrTheFirstCompleteRow) {
  Marivel::Testing::UseDancerFixtureTables();
  engine::LogCapture log;
  const BotRatingWindows reflect = BotRatingWindows::ForQTEType(QTEType::Reflect);
  EXPECT_FLOAT_EQ(reflect.BadRange, 0.3f);
  EXPECT_FLOAT_EQ(reflect.GoodRange, 0.55f);
  EXPECT_FLOAT_EQ(reflect.GreatRange, 0.8f);
  EXPECT_FLOAT_EQ(reflect.PerfectRange, 0.95f);
  // Has to come before the fallback cases below, which add errors to the same capture.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

  // The fixture's Waterfall row has no Great window and there is no Beat row: both take Bubble's.
  for (const QTEType type : {QTEType::Waterfall, QTEType::Beat}) {
    SCOPED_TRACE(Common::EnumName(type));
    const BotRatingWindows windows = BotRatingWindows::ForQTEType(type);
    // Both values differ from Reflect's 0.3 and 0.8, so borrowing the wrong complete row would be
    // noticed.
    EXPECT_FLOAT_EQ(windows.BadRange, 0.5f);
    EXPECT_FLOAT_EQ(windows.GreatRange, 0.9f);
  }
  EXPECT_TRUE(log.Contains(
      engine::LogLevel::Error,
      "The rating windows of Waterfall lack a Bad, Good, Great or Perfect window; bots use the first complete row"));
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "The rating windows of Beat are missing; bots use the first complete row"));
}

TEST(BotRatingWindowsTest, NoTableAtAllGivesTheBuiltInWindows) {
  engine::AssetRoot::Set(std::string(MARIVEL_SOURCE_DIR) + "/tests/dancers/fixtures/no-such-assets");
  engine::Debug::SetEnabled(true);
  engine::LogCapture log;
  const BotRatingWindows windows = BotRatingWindows::ForQTEType(QTEType::Reflect);
  // The two bounds checked here equal those of the fixture's Bubble row, so the log text is what
  // tells the two fallbacks apart.
  EXPECT_FLOAT_EQ(windows.BadRange, 0.5f);
  EXPECT_FLOAT_EQ(windows.GreatRange, 0.9f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "The rating windows of Reflect are missing; bots use the built-in windows"));
}

} // namespace
