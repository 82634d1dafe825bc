#include "foundation/popups/ClickListener.h"

#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"

namespace Marivel {

void ClickListener::Start() {
  if (Common::Container::ContainerManager::Contains<DialogManager>()) {
    dialogManager = Common::Container::ContainerManager::Get<DialogManager>();
  }
}

void ClickListener::OnMouseDown() {
  if (auto manager = dialogManager.lock(); manager != nullptr && manager->CountOpenDialogs() > 0) {
    return;
  }
  onMouseDownEvent.Invoke();
}

} // namespace Marivel
