/*
 * Passes presses on to listeners after asking the dialog manager, looked up once at start, whether
 * a dialog is open; with no manager, presses always pass.
 */
#include "foundation/popups/ClickListener.h"

#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"

namespace Marivel {

void ClickListener::Start() {
  if (const auto dialogs = Common::Container::ContainerManager::Find<DialogManager>()) {
    dialogManager = dialogs;
  }
}

void ClickListener::OnMouseDown() {
  if (auto manager = dialogManager.lock(); manager != nullptr && manager->CountOpenDialogs() > 0) {
    return;
  }
  onMouseDownEvent.Invoke();
}

} // namespace Marivel
