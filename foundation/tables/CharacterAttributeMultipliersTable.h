#pragma once

#include "foundation/tables/BaseTable.h"
#include "foundation/tables/CharacterAttributeMultiplierRecord.h"

#include <string_view>

namespace Marivel::Data::TableDatabase::Tables {

// Skill-based score multipliers per event type; the power attribute does not change the score.
class CharacterAttributeMultipliersTable
    : public Quorin::TableDatabase::Core::BaseTable<Records::CharacterAttributeMultiplierRecord> {
public:
  using BaseTable::BaseTable;

  float GetPower(int level) const {
    (void)level;
    return 1.0f;
  }

  // Logs every row whose divisor cannot divide (those rows answer the neutral multiplier 1).
  void Validate(std::string_view key) const override;
};

} // namespace Marivel::Data::TableDatabase::Tables
