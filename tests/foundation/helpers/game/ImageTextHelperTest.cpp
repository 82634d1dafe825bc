/*
 * Checks how numbers and texts become digit sprites. Each test that needs sprites first registers
 * an asset provider serving an images table built in memory; the helper then splits a number into
 * digits and looks up one row per digit by its name. The last test covers pulling the digits out
 * of mixed text.
 */
#include "foundation/helpers/game/ImageTextHelper.h"

#include "engine/assets/AssetProviders.h"
#include "foundation/tables/ImagesTable.h"
#include "foundation/tables/TableRecord.h"
#include "foundation/tables/TablesDatabase.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace Marivel::Helpers {
namespace {

using Data::TableDatabase::Records::ImageRecord;
using Data::TableDatabase::Tables::ImagesTable;
using Quorin::TableDatabase::Core::AssetTable;
using Quorin::TableDatabase::Core::TableRecord;
using Quorin::TableDatabase::Core::TablesDatabase;

// Serves the images table (rows named as given, sprite "digit_<name>") as the table database.
void ProvideImages(const std::vector<std::string>& names) {
  std::vector<std::shared_ptr<const ImageRecord>> rows;
  for (const auto& name : names) {
    auto row = std::make_shared<ImageRecord>();
    row->imageName = name;
    row->sprite = "digit_" + name;
    rows.push_back(std::move(row));
  }
  // The database takes a list of records, and this one holds the images table as its single entry.
  std::vector<std::shared_ptr<const TableRecord>> entries{
      std::make_shared<const TableRecord>(0, std::make_shared<const ImagesTable>(std::move(rows)))};
  auto database = std::make_shared<const TablesDatabase>(std::move(entries));
  // The lambda captures the shared pointer by value, so the database lives on after this function
  // returns.
  engine::AssetProviders::Register(
      "image digits", engine::AssetProvider{[database](std::string_view key) -> std::shared_ptr<const engine::Asset> {
                                              // Null tells the engine that this provider does not
                                              // have the key.
                                              if (key != "TablesDatabase") {
                                                return nullptr;
                                              }
                                              auto asset = std::make_shared<engine::Asset>();
                                              asset->kind = engine::AssetKind::Object;
                                              asset->payload = database;
                                              return asset;
                                            },
                                            nullptr});
}

TEST(ImageTextHelperTest, DigitsComeMostSignificantFirst) {
  // A negative source gives a leading 0, and its digits keep the minus sign because % takes the
  // sign of the dividend: -5 becomes {0, -5}. INT_MIN has no positive counterpart in int, so it is
  // split without being negated.
  const struct {
    int source;
    std::vector<int> digits;
  } cases[] = {{305, {3, 0, 5}},
               {0, {0}},
               {7, {7}},
               {10, {1, 0}},
               {-5, {0, -5}},
               {1234567890, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}},
               {INT_MIN, {0, -2, -1, -4, -7, -4, -8, -3, -6, -4, -8}}};
  for (const auto& c : cases) {
    EXPECT_EQ(ImageTextHelper::GetDigits(c.source), c.digits) << c.source;
  }
}

TEST(ImageTextHelperTest, NumbersBecomeOneSpritePerDigit) {
  // "0" comes first on purpose, as the fallback check below expects the first row.
  ProvideImages({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
  EXPECT_EQ(ImageTextHelper::ToImage(305), (std::vector<std::string>{"digit_3", "digit_0", "digit_5"}));
  EXPECT_EQ(ImageTextHelper::ToImage("7"), "digit_7");
  // A name without a row falls back to the first row.
  ASSERT_NE(ImageTextHelper::GetRecord("x"), nullptr);
  EXPECT_EQ(ImageTextHelper::GetRecord("x")->ImageName(), "0");
}

TEST(ImageTextHelperTest, AnEmptyTableGivesNoRecordAndNoSprite) {
  ProvideImages({});
  EXPECT_EQ(ImageTextHelper::GetRecord("0"), nullptr);
  EXPECT_EQ(ImageTextHelper::ToImage("0"), "");
  // The list still has one entry per digit, so 42 gives two empty names and not an empty list.
  EXPECT_EQ(ImageTextHelper::ToImage(42), (std::vector<std::string>{"", ""}));
}

TEST(ImageTextHelperTest, AlphanumericTextsKeepOnlyTheirDigits) {
  // The minus sign is dropped like any other character that is not a digit, so "-3" adds just 3.
  EXPECT_EQ(ImageTextHelper::ParseAlphanumericToString("ab1c2-3"), "123");
  // The digits "0042" are read as a decimal number, so the leading zeros vanish.
  EXPECT_EQ(ImageTextHelper::ParseAlphanumeric("Level 0042"), 42);
  EXPECT_EQ(ImageTextHelper::ParseAlphanumericToString("abc"), "");
  // No digits at all is answered with nullopt, which keeps it apart from a real 0.
  EXPECT_EQ(ImageTextHelper::ParseAlphanumeric("abc"), std::nullopt);
  EXPECT_EQ(ImageTextHelper::ParseAlphanumeric("x99999999999"), std::nullopt); // beyond the int range
}

} // namespace
} // namespace Marivel::Helpers
