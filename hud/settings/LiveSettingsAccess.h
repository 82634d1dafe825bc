#pragma once

#include "foundation/application/ApplicationManager.h"
#include "foundation/application/LiveSettings.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/events/EventHolder.h"
#include "foundation/tables/QTEType.h"
#include "hud/settings/LiveSettingsEvents.h"

namespace Marivel::GUI {

// What the appearance dialog's parts share: the player's choices, and the ModeChanged broadcast.
class LiveSettingsAccess {
public:
  LiveSettingsAccess() = delete;

  // The registered application's choices, or null (logged by the caller's check).
  static LiveSettings* Settings() {
    const auto app = Common::Container::ContainerManager::Find<Application::ApplicationManager>();
    return app != nullptr ? &app->GetApplicationSettings().LiveSettings : nullptr;
  }
  static void BroadcastModeChanged(QTEType type) {
    Common::EventsSystem::EventHolder<LiveSettingsEvents>::Dispatcher().Broadcast(LiveSettingsEvents::ModeChanged,
                                                                                  type);
  }
};

} // namespace Marivel::GUI
