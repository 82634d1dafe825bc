/*
 * Adds two amounts of the same resource into a new object, leaving both operands untouched, and
 * prints one as text.
 */
#include "progression/rewards/Resource.h"

#include <stdexcept>

namespace Marivel {

Resource operator+(const Resource& a, const Resource& b) {
  if (a.type != b.type) {
    throw std::invalid_argument("operands are of different resource types");
  }
  if (a.itemId != b.itemId) {
    throw std::invalid_argument("operands are of different types");
  }
  // Both keys are equal here, so a's stand for both.
  return Resource(a.type, a.itemId, a.amount + b.amount);
}

std::string Resource::ToString() const {
  return "type: " + Common::EnumName(type) + ", itemId: " + itemId + ", amount: " + std::to_string(amount);
}

} // namespace Marivel
