/*
 * Checks how reward id texts become names, icons and amounts, against a catalog of two items and a
 * small translation table. SetUp loads both before each test, so a numeric id is followed from its
 * text to a catalog entry and on to a translated name. One group of tests looks up single ids
 * through NameAndIcon, one calls the number parser alone, and the last merges a list whose results
 * carry the same names and icons.
 */
#include "progression/rewards/ItemsUtil.h"

#include "engine/core/Debug.h"
#include "foundation/localization/LocalizationManager.h"
#include "tests/progression/CatalogTestData.h"

#include "tests/progression/LogMatch.h"

#include <gtest/gtest.h>

namespace {

using namespace Marivel;
using Marivel::Testing::Entry;

class ItemsUtilTest : public testing::Test {
protected:
  void SetUp() override {
    Localization::LocalizationManager::SetLocalizationFileData(
        "SEVEN\tSeven\nTWELVE\tTwelve\nRESOURCE_TYPE_EXP\tExperience\nRESOURCE_TYPE_SC\tCoins\nRESOURCE_TYPE_BE\tBlue "
        "energy");
    // The last argument is a translation key, not the shown name: item 7 carries SEVEN, which the
    // table above turns into "Seven".
    ItemsCatalog::SetItems(std::vector<CatalogItem>{Entry("7", "Buff", R"({"IconAddressable":"icon7"})", "SEVEN"),
                                                    Entry("12", "Shard", R"({"IconAddressable":"icon12"})", "TWELVE")});
  }

  static std::pair<std::string, std::string> NameAndIcon(std::string_view id) {
    std::string name;
    std::string icon;
    ItemsUtil::GetNameAndIconAddressable(id, name, icon);
    return {name, icon};
  }
};

TEST_F(ItemsUtilTest, RewardIdsAreExpThenDecimalItemThenResourceName) {
  using Pair = std::pair<std::string, std::string>;
  EXPECT_EQ(NameAndIcon("Exp"), Pair("Experience", "Exp"));
  EXPECT_EQ(NameAndIcon("exp"), Pair("Experience", "Exp"));
  EXPECT_EQ(NameAndIcon("EXP"), Pair("Experience", "Exp"));
  EXPECT_EQ(NameAndIcon("7"), Pair("Seven", "icon7"));
  // Leading zeros, a plus sign and outer spaces are dropped before the catalog lookup, so "007"
  // finds item 7 and " +12 " finds item 12.
  EXPECT_EQ(NameAndIcon("007"), Pair("Seven", "icon7"));
  EXPECT_EQ(NameAndIcon(" +12 "), Pair("Twelve", "icon12"));
  EXPECT_EQ(NameAndIcon("SC"), Pair("Coins", "SC"));
  EXPECT_EQ(NameAndIcon("BE"), Pair("Blue energy", "BE"));
}

TEST_F(ItemsUtilTest, TextsOfNoFormShowThemselvesAndAreLogged) {
  using Pair = std::pair<std::string, std::string>;
  engine::LogCapture log;
  // Resource names are case-sensitive.
  EXPECT_EQ(NameAndIcon("sc"), Pair("sc", ""));
  // A well-formed number missing from the catalog gets its own warning, unlike "sc", which is
  // neither a number nor a known name.
  EXPECT_EQ(NameAndIcon("99"), Pair("99", ""));
  EXPECT_TRUE(Marivel::Testing::HasLogLine(log, engine::LogLevel::Warning, "Reward id 'sc'"));
  EXPECT_TRUE(Marivel::Testing::HasLogLine(log, engine::LogLevel::Warning, "Reward item 99 is not in the catalog"));
}

TEST_F(ItemsUtilTest, DecimalIdsReadAsTheirCanonicalText) {
  EXPECT_EQ(ItemsUtil::ParseDecimalItemId("007"), "7");
  EXPECT_EQ(ItemsUtil::ParseDecimalItemId("-3"), "-3");
  EXPECT_EQ(ItemsUtil::ParseDecimalItemId("\t+0 "), "0");
  EXPECT_EQ(ItemsUtil::ParseDecimalItemId("2147483647"), "2147483647");
  // One above the largest 32-bit signed value: the parser gives no value instead of wrapping
  // round.
  EXPECT_EQ(ItemsUtil::ParseDecimalItemId("2147483648"), std::nullopt);
  EXPECT_EQ(ItemsUtil::ParseDecimalItemId("12a"), std::nullopt);
  EXPECT_EQ(ItemsUtil::ParseDecimalItemId("+-1"), std::nullopt);
  EXPECT_EQ(ItemsUtil::ParseDecimalItemId(" "), std::nullopt);
}

TEST_F(ItemsUtilTest, MergeCountsExactIdsInFirstOccurrenceOrder) {
  // Five ids give four rewards. The two "12" texts join into amount 2 at the first one's place,
  // while "exp" and "Exp" stay apart although both mean experience, because the raw texts are
  // compared.
  const auto rewards = ItemsUtil::MergeRewardData({"12", "SC", "12", "exp", "Exp"});
  ASSERT_EQ(rewards.size(), 4u);
  EXPECT_EQ(rewards[0].DisplayName, "Twelve");
  EXPECT_EQ(rewards[0].Amount, 2);
  EXPECT_EQ(rewards[1].SpriteAddressable, "SC");
  EXPECT_EQ(rewards[1].Amount, 1);
  EXPECT_EQ(rewards[2].SpriteAddressable, "Exp");
  EXPECT_EQ(rewards[3].Amount, 1);
}

} // namespace
