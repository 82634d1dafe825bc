/*
 * Checks how a daily recharge rate becomes the seconds needed to restore one unit, and that rate
 * rows read from JSON.
 */
#include "progression/currencies/CurrencyRechargeRate.h"

#include "engine/core/Debug.h"
#include "foundation/serialization/JsonSerializer.h"

#include "tests/progression/LogMatch.h"

#include <gtest/gtest.h>

namespace {

using namespace Marivel;

TEST(CurrencyRechargeRateTest, SecondsPerUnitAndAZeroRate) {
  // A day has 86400 seconds: 86400 / 24 = 3600, and 86400 / 7 = 12342.86, cut down to 12342.
  EXPECT_EQ((CurrencyRechargeRate{ResourceType::BE, 24}).SecondsForUnitRestoration(), 3600u);
  EXPECT_EQ((CurrencyRechargeRate{ResourceType::BE, 7}).SecondsForUnitRestoration(), 12342u);
  engine::LogCapture log;
  // A zero rate must not divide: it gives 0 and logs an error.
  EXPECT_EQ((CurrencyRechargeRate{ResourceType::PE, 0}).SecondsForUnitRestoration(), 0u);
  EXPECT_TRUE(Marivel::Testing::HasLogLine(log, engine::LogLevel::Error, "PE has the rate 0"));
}

TEST(CurrencyRechargeRateTest, ReadsTheTitleFileRows) {
  // The stored seconds agree with the rate: 86400 / 144 = 600.
  const auto rows = Common::Serialization::JsonSerializer::Deserialize<std::vector<CurrencyRechargeRate>>(
      R"([{"Type":"BE","Rate":144,"SecondsForUnitRestoration":600}])");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].ToString(), "Type: BE, Rate: 144");
  EXPECT_EQ(rows[0].SecondsForUnitRestoration(), 600u);
}

} // namespace
