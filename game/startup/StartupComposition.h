#pragma once

#include "platform/playfab/local/LocalServerSettings.h"

#include <functional>
#include <memory>

namespace platform::playfab {
class LocalServer;
}

namespace Marivel::Game {

// Wires start-up for the whole game: the services the foundation's installer reaches through
// IStartupServices, the progression model's text lookup, and the first scene "ApplicationInstaller"
// (build index 0). Call once before loading the first scene; calling again re-wires.
class StartupComposition {
public:
  StartupComposition() = delete;

  static void Register();
  // The backend: the local server (its database in the data folder, seeded from the content
  // root's backend folder) behind the one client library of the run, and the follow-ups and
  // receivers the backend services reach above them. Kept across calls until the statics reset.
  static void RegisterBackend();
  // Settings for the next server made (tests); otherwise DefaultBackendSettings.
  static void SetBackendSettings(platform::playfab::LocalServerSettings settings);
  static platform::playfab::LocalServerSettings DefaultBackendSettings();
  static const std::shared_ptr<platform::playfab::LocalServer>& LocalBackend();
  static void RegisterStartupServices();
  // A scene the command line asked for in place of the first menu (answers true when it took
  // over); call after Register.
  static void SetRequestedScene(std::function<bool()> loadRequestedScene);
  static void RegisterApplicationInstallerScene();
  // One picture template per loading-tip picture named in the tip image table.
  static void RegisterTipPictureTemplates();

  // Character creation's rule for the first story level.
  static void LoadFirstLevel();
};

} // namespace Marivel::Game
