#pragma once

#include <functional>
#include <string>

namespace Marivel {

// Downloads from the content server (ApplicationConstants::VINTARO_ROOT, file:// by default).
// So far: the localization file, which start-up needs before the title image.
class PlayFabContentManager {
public:
  PlayFabContentManager() = delete;

  static constexpr const char* LOCALIZATION_FOLDER = "QV_Localization";

  // Fetches the file of LocalizationManager's current language and loads it into the table; when
  // that fails, tries the English file once. The callback runs in every case, after the table
  // was loaded or when nothing could be had.
  static void DownloadLocalizationFile(std::function<void()> callback);

  // "QV_Localization", with "_dev" outside release builds.
  static std::string LocalizationFolder();
  static std::string LocalizationFileUrl(const std::string& languageName);
};

} // namespace Marivel
