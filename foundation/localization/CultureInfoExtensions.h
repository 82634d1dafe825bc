#pragma once

#include "engine/platform/SystemLanguage.h"
#include "foundation/localization/CultureInfo.h"

namespace Marivel::Localization {

class CultureInfoExtensions {
public:
  CultureInfoExtensions() = delete;

  // The specific culture of the first known culture whose English name is the language's name
  // (ignoring case). A language no culture is named after gets the invariant culture and a warning.
  static CultureInfo GetCultureInfoByName(engine::SystemLanguage language);
};

} // namespace Marivel::Localization
