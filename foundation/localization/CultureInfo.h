#pragma once

#include <string>

namespace Marivel::Localization {

// The number and date culture of a language, by its specific culture name ("en-US", "ru-RU").
// An empty name is the invariant culture.
struct CultureInfo {
  std::string Name;
  std::string EnglishName;
  std::string TwoLetterISOLanguageName;
};

} // namespace Marivel::Localization
