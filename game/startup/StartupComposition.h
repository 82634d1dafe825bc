#pragma once

namespace Marivel::Game {

// Wires start-up for the whole game: the services the foundation's installer reaches through
// StartupServices, the progression model's text lookup, and the first scene "ApplicationInstaller"
// (build index 0). Call once before loading the first scene; calling again re-wires.
class StartupComposition {
public:
  StartupComposition() = delete;

  static void Register();
  static void RegisterStartupServices();
  static void RegisterApplicationInstallerScene();
  // One picture template per loading-tip picture named in the tip image table.
  static void RegisterTipPictureTemplates();

  // Character creation's rule for the first story level, as far as it can run yet.
  static void LoadFirstLevel();
};

} // namespace Marivel::Game
