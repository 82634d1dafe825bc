/*
 * Appends the dance type's name to the experience text.
 */
#include "progression/catalog/ShardItemJson.h"

namespace Marivel {

std::string ShardItemJson::ToString() const {
  return ExperienceItemJson::ToString() + ", DanceType: " + Common::EnumName(DanceType);
}

} // namespace Marivel
