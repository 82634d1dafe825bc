/*
 * Extends the hand-placed row with field edges and side effects, so that one colour change reaches
 * the particles as well as the highlights.
 */
#include "hud/slots/TutorialReflectQTESlotsView.h"

#include "hud/slots/SlotRowParts.h"

namespace Marivel::GUI::QTEMarkers::QTESlots {

void TutorialReflectQTESlotsView::SetEdges(engine::Transform* left, engine::Transform* right) {
  // Left goes first because EdgeX turns direction -1 into index 0; an empty edge is answered with
  // 0.
  edges = {engine::Ref<engine::Transform>(left), engine::Ref<engine::Transform>(right)};
}

void TutorialReflectQTESlotsView::SetEffects(const std::vector<engine::ParticleSystem*>& value) {
  effects.assign(value.begin(), value.end());
}

float TutorialReflectQTESlotsView::GetEdgePosition(int direction) const {
  return SlotRowParts::EdgeX(edges, direction);
}

void TutorialReflectQTESlotsView::SetColor(engine::Color color) {
  SlotRowParts::ColourEffects(effects, color);
  TutorialQTESlotsView::SetColor(color);
}

} // namespace Marivel::GUI::QTEMarkers::QTESlots
