#include "foundation/dialogs/DialogBehaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"

namespace Marivel {

void DialogBehaviour::Close() {
  const bool again = closed;
  closed = true;
  OnClose();
  onDialogClosedEvent.Invoke();
  if (auto manager = Common::Container::ContainerManager::Find<DialogManager>()) {
    manager->Close(gameObject());
    return;
  }
  // Without a manager there is no list to leave; the dialog still goes away (once).
  if (again) {
    return;
  }
  engine::Debug::LogWarning("Dialog " + gameObject()->GetName() + " closed without a DialogManager", this);
  engine::Object::Destroy(gameObject());
}

} // namespace Marivel
