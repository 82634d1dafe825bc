/*
 * Picks the cloud settings of the running build flavour, which keeps ApplicationManager.h out of
 * the GameSettings header.
 */
#include "foundation/application/GameSettings.h"

#include "foundation/application/ApplicationManager.h"

namespace Marivel::Assets::InternalAssets::Scripts::Application {

const CloudSettings& GameSettings::Current() const {
  return For(Marivel::Application::ApplicationManager::GetDownloadMode());
}

} // namespace Marivel::Assets::InternalAssets::Scripts::Application
