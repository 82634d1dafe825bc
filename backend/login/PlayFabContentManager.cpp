/*
 * Fetches the localization table over HTTP and hands its text to LocalizationManager.
 * DownloadLocalizationFile picks the language, LocalizationFileUrl builds the address from root,
 * folder and language name, and Download sends the request and may call itself once more for
 * English. The class keeps no state: the callback travels by value inside the response handler
 * until Finish runs it.
 */
#include "backend/login/PlayFabContentManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Invoke.h"
#include "engine/platform/SystemLanguage.h"
#include "foundation/application/ApplicationConstants.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "platform/http/HttpClient.h"

#include <memory>

namespace Marivel {
namespace {

using Localization::LocalizationManager;

// An empty callback is allowed and skipped, since calling an empty std::function would throw.
void Finish(const std::function<void()>& callback) {
  if (callback) {
    engine::SafeInvoke("DownloadLocalizationFile callback", callback);
  }
}

// One attempt; on failure the English file is tried once (retryWithEnglish), then the callback
// runs without data.
void Download(const std::string& languageName, bool retryWithEnglish, std::function<void()> callback) {
  const std::string url = PlayFabContentManager::LocalizationFileUrl(languageName);
  // The handler owns copies of the address and the callback, because it may run after Download has
  // returned.
  platform::http::HttpClient::Get(url, [url, retryWithEnglish, callback = std::move(callback)](
                                           const platform::http::HttpResponse& response) {
    if (response.IsSuccess()) {
      engine::Debug::Log("Localization file loaded: " + response.text);
      // The table is filled before Finish, so the callback can already look up texts.
      LocalizationManager::SetLocalizationFileData(response.text);
      Finish(callback);
      return;
    }
    engine::Debug::LogError("Localization file could not be loaded from " + url + ": " +
                            (response.transportError ? response.error : "status " + std::to_string(response.responseCode)));
    if (retryWithEnglish) {
      // Passing false ends the chain: a second failure falls through to Finish, so one download
      // makes at most two requests.
      Download(std::string(engine::SystemLanguageName(engine::SystemLanguage::English)), false, callback);
      return;
    }
    Finish(callback);
  });
}

} // namespace

std::string PlayFabContentManager::LocalizationFolder() {
  std::string folder = LOCALIZATION_FOLDER;
  // Outside release mode, the language name "English" gives the root followed by
  // "/QV_Localization_dev/English.tsv".
  if (Application::ApplicationManager::GetDownloadMode() != DownloadMode::Release) {
    folder += "_dev";
  }
  return folder;
}

std::string PlayFabContentManager::LocalizationFileUrl(const std::string& languageName) {
  return Application::ApplicationConstants::VINTARO_ROOT() + "/" + LocalizationFolder() + "/" + languageName + ".tsv";
}

void PlayFabContentManager::DownloadLocalizationFile(std::function<void()> callback) {
  engine::SystemLanguage language = LocalizationManager::CurrentLanguage();
  if (language == engine::SystemLanguage::Unknown) {
    language = engine::SystemLanguage::English;
  }
  Download(std::string(engine::SystemLanguageName(language)), true, std::move(callback));
}

} // namespace Marivel
