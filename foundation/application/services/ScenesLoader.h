#pragma once

#include "foundation/application/ApplicationScenes.h"

#include <string>

namespace Marivel::Application::Services {

// The only code that switches full screens. A request runs from the main-thread scheduler (after
// half a second when asked to wait); a newer request cancels one still pending; an asynchronous
// load is refused while another runs. The scene order in ApplicationManager is recorded when a
// load really starts, so a cancelled or refused request leaves back-navigation as it was.
// Asynchronous loads show the registered loading view and report one step when done.
class ScenesLoader {
public:
  ScenesLoader() = delete;

  static void LoadScene(ApplicationScenes sceneName, int actionsAmount, bool loadAsync, bool wait);
  static void LoadPreviousScene(int actionsAmount, bool loadAsync);
  // By the engine's build index, at once (no scheduler, wait or guard).
  static void LoadScene(int actionsAmount, int sceneIndex, bool loadAsync);

  // Installers are not part of the back-navigation order.
  static void RefreshSceneOrder(ApplicationScenes newScene);
  static std::string CurrentSceneName();
  static bool IsLoading();

  static void Reset();
};

} // namespace Marivel::Application::Services
