/*
 * Turns the wardrobe rows into one compact catalog document and writes it to a file. GetJsonString
 * has BuildCatalogJson make the text, logs it, and only then looks at the path, so an empty path
 * still leaves the document in the log. Each row becomes an item whose custom data is the row's
 * own JSON after a few text replacements.
 */
#include "foundation/tables/WardrobeTable.h"

#include "engine/core/Debug.h"
#include "foundation/serialization/JsonSerializer.h"

#include <fstream>

namespace Marivel::Data::TableDatabase::Tables {
namespace {

using Common::Serialization::Json;

// Edits in place and resumes after the inserted text, so a replacement that contains the pattern
// is not replaced again. The pattern must not be empty, or the search would never end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// The row's custom data as the catalog keeps it: no empty particle template, and whole numbers
// without the ".0" the writer gives them.
std::string CustomDataOf(const Records::WardrobeRecord& row) {
  std::string text =
      Common::Serialization::JsonSerializer::Serialize(row, Common::Serialization::JsonFormat::Compressed);
  // The leading comma goes with the key, so removing a trailing template leaves valid JSON.
  ReplaceAll(text, ",\"template\":{}", "");
  ReplaceAll(text, ",\"template\":\"\"", "");
  // "0.0," becomes "0," and "10.0," becomes "10,"; the comma or brace in the pattern keeps 0.05
  // intact.
  ReplaceAll(text, "0.0,", "0,");
  ReplaceAll(text, "0.0}", "0}");
  return text;
}

} // namespace

std::optional<std::string> WardrobeTable::BuildCatalogJson() const {
  static constexpr const char* version = "0.1";
  Json catalog = Json::object();
  catalog["CatalogVersion"] = version;
  Json items = Json::array();
  // One row that fails to serialize abandons the whole catalog, so no partial document is
  // returned.
  try {
    for (const RecordPtr& row : records) {
      if (row == nullptr) {
        continue;
      }
      Json item = Json::object();
      item["ItemId"] = row->Id();
      item["ItemClass"] = "WardrobeRecord";
      item["CatalogVersion"] = version;
      item["DisplayName"] = row->ItemName();
      item["Description"] = row->ItemName() + " description";
      item["VirtualCurrencyPrices"] = Json{{"SC", row->SoftCurrencyPrice()}, {"HC", row->HardCurrencyPrice()}};
      item["RealCurrencyPrices"] = nullptr;
      item["Tags"] = Json::array();
      // A string holding JSON, not a nested object, so its quotes are escaped when the catalog is
      // printed.
      item["CustomData"] = CustomDataOf(*row);
      items.push_back(std::move(item));
    }
  } catch (const Common::Serialization::JsonException& error) {
    engine::Debug::LogError(std::string("WardrobeTable: a row cannot be exported: ") + error.what());
    return std::nullopt;
  }
  catalog["Catalog"] = std::move(items);
  catalog["DropTables"] = Json::array();
  return Common::Serialization::JsonSerializer::Print(catalog, Common::Serialization::JsonFormat::Compressed);
}

std::optional<std::string> WardrobeTable::GetJsonString(const std::filesystem::path& outputPath) const {
  std::optional<std::string> text = BuildCatalogJson();
  if (!text.has_value()) {
    return std::nullopt;
  }
  engine::Debug::Log(*text);
  if (outputPath.empty()) {
    engine::Debug::LogError("WardrobeTable: no file given for the export");
    return std::nullopt;
  }
  std::ofstream out(outputPath, std::ios::binary | std::ios::trunc);
  out << *text;
  // Closing first flushes the buffer, so the check below also catches a write that fails at the
  // very end.
  out.close();
  if (!out) {
    engine::Debug::LogError("WardrobeTable: could not write the export to '" + outputPath.string() + "'");
    return std::nullopt;
  }
  return text;
}

} // namespace Marivel::Data::TableDatabase::Tables
