/*
 * Turns visibility requests into SetActive calls on whichever object CheckObjectToHide settles on.
 */
#include "foundation/ui/BaseViewer.h"

namespace Common::GUI {

void BaseViewer::Show() {
  CheckObjectToHide();
  objectToHide->SetActive(true);
}

void BaseViewer::Hide() {
  CheckObjectToHide();
  objectToHide->SetActive(false);
}

} // namespace Common::GUI
