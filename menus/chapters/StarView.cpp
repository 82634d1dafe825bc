/*
 * Switches two objects by one flag, so with both set exactly one is active; a missing object is
 * skipped.
 */
#include "menus/chapters/StarView.h"

namespace Marivel::MainMenu {

void StarView::Show(const bool& gained) {
  BaseTargetViewer::Show(gained);
  if (engine::GameObject* object = gainedObject.Get()) {
    object->SetActive(gained);
  }
  if (engine::GameObject* object = notGainedObject.Get()) {
    object->SetActive(!gained);
  }
}

} // namespace Marivel::MainMenu
