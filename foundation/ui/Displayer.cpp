/*
 * Fills the four routing events with no-op handlers at construction. Dispose clears them and
 * refills, so a disposed displayer ends in the same state as a new one.
 */
#include "foundation/ui/Displayer.h"

namespace Common::GUI {

Displayer::Displayer() { AddPlaceholders(); }

void Displayer::Dispose() {
  displayTargetViewer.Clear();
  displayViewer.Clear();
  hided.Clear();
  targetHided.Clear();
  AddPlaceholders();
}

void Displayer::AddPlaceholders() {
  displayTargetViewer.Add([](const std::any&, const IViewerTarget*, std::type_index) {});
  displayViewer.Add([](std::type_index) {});
  hided.Add([](std::type_index) {});
  targetHided.Add([](const std::any&) {});
}

} // namespace Common::GUI
