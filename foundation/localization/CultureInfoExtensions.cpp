/*
 * Maps a device language to number and date culture data by looking its name up in a fixed table.
 * The language is turned into its English name first, and that name is compared with each row in
 * order. No state is kept, so a call depends on its argument alone.
 */
#include "foundation/localization/CultureInfoExtensions.h"

#include "engine/core/Debug.h"
#include "foundation/extensions/StringExtensions.h"

#include <array>
#include <string>

namespace Marivel::Localization {
namespace {

struct KnownCulture {
  const char* englishName;
  const char* twoLetter;
  const char* specificName;
};

// The languages the device may report; each maps to the culture its players expect.
constexpr std::array<KnownCulture, 13> Cultures{{
    {"English", "en", "en-US"},
    {"Russian", "ru", "ru-RU"},
    {"Ukrainian", "uk", "uk-UA"},
    {"German", "de", "de-DE"},
    {"French", "fr", "fr-FR"},
    {"Spanish", "es", "es-ES"},
    {"Italian", "it", "it-IT"},
    {"Portuguese", "pt", "pt-BR"},
    {"Polish", "pl", "pl-PL"},
    {"Turkish", "tr", "tr-TR"},
    {"Chinese", "zh", "zh-CN"},
    {"Japanese", "ja", "ja-JP"},
    {"Korean", "ko", "ko-KR"},
}};

} // namespace

// The whole name must match, apart from case: a language named "german" gives "de-DE" with the
// two-letter name "de".
CultureInfo CultureInfoExtensions::GetCultureInfoByName(engine::SystemLanguage language) {
  const std::string_view name = engine::SystemLanguageName(language);
  for (const auto& culture : Cultures) {
    if (Marivel::StringExtensions::EqualsIgnoreCase(culture.englishName, name)) {
      return CultureInfo{culture.specificName, culture.englishName, culture.twoLetter};
    }
  }
  engine::Debug::LogWarning("No culture is named after the language " + std::string(name) +
                            "; using the invariant culture");
  // All three names stay empty here, and the empty Name marks the invariant culture.
  return CultureInfo{};
}

} // namespace Marivel::Localization
