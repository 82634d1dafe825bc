/*
 * Turns an attribute level into a multiplier: level 15 with divisor 10 gives 1.5.
 */
#include "foundation/tables/CharacterAttributeMultiplierRecord.h"

#include <cmath>

namespace Marivel::Data::TableDatabase::Records {

// The finiteness test also rejects infinity, which would pass the comparison and turn multipliers
// into 0.
bool CharacterAttributeMultiplierRecord::HasValidDivisor() const { return std::isfinite(divisor) && divisor > 0.0f; }

float CharacterAttributeMultiplierRecord::GetMultiplier(int level) const {
  if (!HasValidDivisor()) {
    return 1.0f;
  }
  return static_cast<float>(level) / divisor;
}

} // namespace Marivel::Data::TableDatabase::Records
