/*
 * Sends the player to the installer scene when start-up has not run. A registered
 * ApplicationManager is taken as the sign that it has, and then the scene is left as it is.
 */
#include "foundation/application/ProperLoader.h"

#include "engine/core/Debug.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/services/ScenesLoader.h"
#include "foundation/container/ContainerManager.h"

namespace Marivel::Helpers {

void ProperLoader::Awake() {
  if (Common::Container::ContainerManager::Contains<Application::ApplicationManager>()) {
    return;
  }
  engine::Debug::Log("The application manager has not been initialized");
  Application::Services::ScenesLoader::LoadScene(Application::ApplicationScenes::ApplicationInstaller, 0, false, false);
}

} // namespace Marivel::Helpers
