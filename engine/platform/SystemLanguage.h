#pragma once

#include <string_view>

namespace engine {

// The device's system language. The engine only reports it; the game decides what it means for
// its own text (it shows Russian on a Russian device and English elsewhere).
enum class SystemLanguage {
  Unknown,
  English,
  Russian,
  Ukrainian,
  German,
  French,
  Spanish,
  Italian,
  Portuguese,
  Polish,
  Turkish,
  Chinese,
  Japanese,
  Korean
};

// From a POSIX locale text ("ru_RU.UTF-8", "en", "C"); Unknown for anything not listed.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);
std::string_view SystemLanguageName(SystemLanguage language);

} // namespace engine
