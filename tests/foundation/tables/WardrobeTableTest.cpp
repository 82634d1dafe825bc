/*
 * Exports a one-item wardrobe table as catalog JSON and checks the returned text, the file on disk
 * and the failure path. The returned text is the reference: the file must match it exactly, and
 * the fields are then read from its parsed form. A failed export shows as an empty optional plus
 * one logged error.
 */
#include "foundation/tables/WardrobeTable.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Marivel::Data::TableDatabase::Records;
using namespace Marivel::Data::TableDatabase::Tables;

namespace {

// The offset mixes whole and fractional numbers on purpose, so that the export has to write 0.0 as
// 0 and keep 1.5. The particle template stays unset to show that empty values are dropped.
WardrobeTable MakeTable() {
  auto jacket = std::make_shared<WardrobeRecord>();
  jacket->id = 3002;
  jacket->itemName = "Leather Jacket";
  jacket->softCurrencyPrice = 10;
  jacket->hardCurrencyPrice = 40;
  jacket->effectData.offset = {0.0f, 1.5f, 0.0f};
  return WardrobeTable({jacket});
}

} // namespace

TEST(WardrobeTable, ExportsTheCatalogToTheFileTheCallerGives) {
  const auto file = std::filesystem::temp_directory_path() / "marivel-wardrobe-export.json";
  // A file left by an earlier run would hide an export that wrote nothing.
  std::filesystem::remove(file);
  const auto text = MakeTable().GetJsonString(file);
  ASSERT_TRUE(text.has_value());

  std::ifstream in(file);
  std::stringstream written;
  written << in.rdbuf();
  EXPECT_EQ(written.str(), *text);
  const auto catalog = nlohmann::json::parse(*text);
  EXPECT_EQ(catalog["CatalogVersion"], "0.1");
  const auto& item = catalog["Catalog"][0];
  EXPECT_EQ(item["ItemId"], 3002);
  EXPECT_EQ(item["DisplayName"], "Leather Jacket");
  EXPECT_EQ(item["Description"], "Leather Jacket description");
  EXPECT_EQ(item["ItemClass"], "WardrobeRecord");
  EXPECT_EQ(item["VirtualCurrencyPrices"]["HC"], 40);
  // The custom data drops the empty particle template and writes whole numbers without ".0".
  const std::string custom = item["CustomData"];
  // The custom data is JSON text stored inside a string, so it is searched as text and not indexed
  // like the fields around it.
  EXPECT_EQ(custom.find("\"template\""), std::string::npos);
  EXPECT_EQ(custom.find("0.0,"), std::string::npos);
  EXPECT_NE(custom.find("\"offset\":{\"x\":0,\"y\":1.5,\"z\":0}"), std::string::npos);
  std::filesystem::remove(file);
}

TEST(WardrobeTable, AnUnwritableFileFailsTheExportWithAnError) {
  engine::LogCapture log;
  // Two folder levels are missing, so the file cannot be opened. The empty path below fails as
  // well, and each failed call logs one error, which makes two.
  const auto folder = std::filesystem::temp_directory_path() / "marivel-no-such-folder" / "x" / "wardrobe.json";
  EXPECT_FALSE(MakeTable().GetJsonString(folder).has_value());
  EXPECT_FALSE(MakeTable().GetJsonString({}).has_value());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}
