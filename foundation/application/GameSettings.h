/*
 * Keeps the version strings and three sets of cloud settings, one per build flavour, and answers
 * for the flavour that is running. The property getters go through Current, which asks
 * ApplicationManager for the download mode on each call and passes it to For. Nothing is cached,
 * so a getter follows the mode of the moment.
 */
#pragma once

#include "foundation/application/CloudSettings.h"
#include "foundation/application/DownloadMode.h"

#include <optional>
#include <string>
#include <tuple>

namespace Marivel::Assets::InternalAssets::Scripts::Application {

// The title file "GameSettings": the lowest game version allowed and the cloud settings of each
// build flavour. The flavour's own settings answer the three properties.
class GameSettings {
public:
  const std::string& GameVersion() const { return gameVersion; }
  const std::string& IOSVersion() const { return iOSVersion; }
  std::optional<Marivel::CloudScriptRevisionOption> CloudScriptRevisionOption() const {
    return Current().CloudScriptRevisionOption;
  }
  std::optional<int> SpecificRevision() const { return Current().SpecificRevision; }
  // The reference leads into this object and must not outlive it.
  const std::string& CatalogName() const { return Current().CatalogName; }

  // The settings of the given flavour (the property getters use the running one).
  const CloudSettings& For(DownloadMode mode) const {
    // There is no default label, so a compiler that checks enum switches can point here when a
    // flavour is added.
    switch (mode) {
    case DownloadMode::Debug: return debugCloudSettings;
    case DownloadMode::Release: return releaseCloudSettings;
    case DownloadMode::Editor: break;
    }
    // Editor ends here, and so does a value outside the enum, so a reference is returned in every
    // case.
    return editorCloudSettings;
  }

  std::string ToString() const {
    return "GameVersion: " + gameVersion + " EditorCloudSettings: " + editorCloudSettings.ToString() +
           ", DebugCloudSettings: " + debugCloudSettings.ToString() +
           ", ReleaseCloudSettings: " + releaseCloudSettings.ToString();
  }

  // Being a member, this can name the private fields that the serializer fills, so no setters are
  // needed.
  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("GameVersion", &GameSettings::gameVersion),
                           Field("IOSVersion", &GameSettings::iOSVersion),
                           Field("EditorCloudSettings", &GameSettings::editorCloudSettings),
                           Field("DebugCloudSettings", &GameSettings::debugCloudSettings),
                           Field("ReleaseCloudSettings", &GameSettings::releaseCloudSettings));
  }

private:
  const CloudSettings& Current() const;

  std::string gameVersion;
  std::string iOSVersion;
  CloudSettings editorCloudSettings;
  CloudSettings debugCloudSettings;
  CloudSettings releaseCloudSettings;
};

} // namespace Marivel::Assets::InternalAssets::Scripts::Application
