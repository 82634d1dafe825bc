/*
 * Formats one rating and damage pair, the rating by its enum name.
 */
#include "battle/hp/MarkerDamage.h"

#include "foundation/common/EnumNames.h"

namespace Marivel {

std::string MarkerDamage::ToString() const {
  return "Rating: " + std::string(Common::EnumName(Rating)) + ", Damage: " + std::to_string(Damage);
}

} // namespace Marivel
