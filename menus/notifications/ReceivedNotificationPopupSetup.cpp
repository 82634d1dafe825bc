/*
 * Registers the popup's builder with the template registry and installs the callback that opens
 * the popup for a push message. The callback looks for the dialog manager when a message comes,
 * not at registration, so Register may run before that manager exists.
 */
#include "menus/notifications/ReceivedNotificationPopupSetup.h"

#include "backend/push/FirebaseNotificationBase.h"
#include "engine/core/Debug.h"
#include "engine/core/TemplateRegistry.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "menus/notifications/ReceivedNotificationPopup.h"

#include <string>

namespace Marivel {

void ReceivedNotificationPopupSetup::Register() {
  // The key comes from the dialog manager's own path and naming function, so a change there
  // carries over here.
  engine::TemplateRegistry::Register(std::string(DialogManager::PATH) + "/" +
                                         DialogManager::DialogClassName<ReceivedNotificationPopup>(),
                                     [](engine::GameObject& root) { ReceivedNotificationPopup::BuildTemplate(root); });
  FirebaseNotificationBase::SetPopupOpener([](std::shared_ptr<IFirebaseNotification> notification) {
    using Common::Container::ContainerManager;
    // A message that comes too early is logged and dropped; it is not queued for later.
    if (!ContainerManager::Contains<DialogManager>()) {
      engine::Debug::LogWarning("No dialog manager yet; the push message \"" + notification->NotificationTitle() +
                                "\" is not shown");
      return;
    }
    ContainerManager::Get<DialogManager>()->OpenReceivedNotificationPopup<ReceivedNotificationPopup>(notification);
  });
}

} // namespace Marivel
