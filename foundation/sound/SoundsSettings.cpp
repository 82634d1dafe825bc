/*
 * A label mapped to an empty name is treated like an unmapped one and gives its member name.
 */
#include "foundation/sound/SoundsSettings.h"

namespace Marivel {

std::string SoundsSettings::GetCorrectName(SoundLabel label) const {
  const auto found = soundNames.find(label);
  if (found != soundNames.end() && !found->second.empty()) {
    return found->second;
  }
  return Common::EnumName(label);
}

} // namespace Marivel
