/*
 * Reports rows with an unusable divisor, naming the table key, row id and event type so the entry
 * can be found in the data.
 */
#include "foundation/tables/CharacterAttributeMultipliersTable.h"

#include "engine/core/Debug.h"
#include "foundation/common/EnumNames.h"

#include <string>

namespace Marivel::Data::TableDatabase::Tables {

void CharacterAttributeMultipliersTable::Validate(std::string_view key) const {
  for (const RecordPtr& row : records) {
    // Uses the same test as GetMultiplier, so the rows logged are those that fall back to 1. Null
    // rows are skipped.
    if (row != nullptr && !row->HasValidDivisor()) {
      engine::Debug::LogError("CharacterAttributeMultipliersTable '" + std::string(key) + "': row " +
                              std::to_string(row->Id()) + " (" + Common::EnumName(row->Type()) + ") has divisor " +
                              std::to_string(row->divisor) + "; its multiplier is taken as 1");
    }
  }
}

} // namespace Marivel::Data::TableDatabase::Tables
