// Localization files are tab-separated texts from the content server; every value is then shown
// both plain and as a composite format.
#include "foundation/localization/LocalizationManager.h"
#include "fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Marivel::Localization::LocalizationManager;
  fuzzing::Setup();
  const std::string text = fuzzing::Text(data, size);
  LocalizationManager::SetLocalizationFileData(text);
  // Look up the keys the file itself names, the way screens do.
  std::size_t start = 0;
  for (int line = 0; line < 64 && start < text.size(); ++line) {
    const std::size_t tab = text.find('\t', start);
    const std::size_t end = text.find('\n', start);
    if (tab != std::string::npos && (end == std::string::npos || tab < end)) {
      const std::string key = text.substr(start, tab - start);
      (void)LocalizationManager::GetLocalizedString(key);
      (void)LocalizationManager::GetFormatLocalizedString(key, {std::string("Ann"), 12, 3.5f});
    }
    if (end == std::string::npos) {
      break;
    }
    start = end + 1;
  }
  fuzzing::ResetStatics();
  return 0;
}
