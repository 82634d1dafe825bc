/*
 * Appends the experience per unit to the base record's text.
 */
#include "progression/catalog/ExperienceItemJson.h"

namespace Marivel {

std::string ExperienceItemJson::ToString() const {
  return BaseItemJson::ToString() + ", Experience: " + std::to_string(Experience);
}

} // namespace Marivel
