#pragma once

#include "foundation/tables/BaseTable.h"
#include "foundation/tables/WardrobeRecord.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Marivel::Data::TableDatabase::Tables {

// Wardrobe items. Nothing in the game reads them; the authoring export turns them into a backend
// catalog document.
class WardrobeTable : public Quorin::TableDatabase::Core::BaseTable<Records::WardrobeRecord> {
public:
  using BaseTable::BaseTable;

  // The catalog document of every row (compact JSON): logged, and written to `outputPath`,
  // replacing what was there. The caller chooses the file; nothing is written anywhere else.
  // nullopt, with an error line, when a row cannot be serialized or the file cannot be written.
  std::optional<std::string> GetJsonString(const std::filesystem::path& outputPath) const;
  // The document alone, without writing it.
  std::optional<std::string> BuildCatalogJson() const;
};

} // namespace Marivel::Data::TableDatabase::Tables
