/*
 * Settles which object carries the visibility flag; without one, IsShown reports false.
 */
#include "foundation/ui/Viewer.h"

namespace Common::GUI {

bool Viewer::IsShown() const {
  engine::GameObject* shown = objectToHide.Get();
  return shown != nullptr && shown->ActiveSelf();
}

void Viewer::CheckObjectToHide() {
  if (!objectToHide) {
    objectToHide = gameObject();
  }
}

} // namespace Common::GUI
