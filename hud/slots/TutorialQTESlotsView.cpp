/*
 * Answers slot queries and colours or pulses highlights from lists filled by SetSlots, leaving
 * bounds checks and tween handling to SlotRowParts. SetSlots has to come before Awake, which
 * derives the canvas groups from the pulsating highlights once. StartPulsating works on those
 * groups and stores its tweens in `pulses`, from where StopPulsating or OnDestroy ends them.
 */
#include "hud/slots/TutorialQTESlotsView.h"

#include "engine/core/GameObject.h"
#include "hud/slots/SlotRowParts.h"

namespace Marivel::GUI::QTEMarkers::QTESlots {

// Each list is replaced as a whole, so a second call drops the earlier slots instead of adding to
// them.
void TutorialQTESlotsView::SetSlots(const Slots& slots) {
  startingSlots.assign(slots.startingSlots.begin(), slots.startingSlots.end());
  targetSlots.assign(slots.targetSlots.begin(), slots.targetSlots.end());
  highlights.assign(slots.highlights.begin(), slots.highlights.end());
  pulsatingHighlights.assign(slots.pulsatingHighlights.begin(), slots.pulsatingHighlights.end());
}

void TutorialQTESlotsView::Awake() {
  BaseViewer::Awake();
  pulsatingHighlightsCanvasGroups = SlotRowParts::CanvasGroupsOf(pulsatingHighlights);
}

void TutorialQTESlotsView::OnDestroy() {
  // The pulses loop without end, so they are killed here before the base class tears the row down.
  StopPulsating();
  BaseViewer::OnDestroy();
}

engine::Vector3 TutorialQTESlotsView::GetStartingSlotPosition(int index) {
  return SlotRowParts::PositionAt(startingSlots, index);
}

engine::Vector3 TutorialQTESlotsView::GetTargetSlotPosition(int index) {
  return SlotRowParts::PositionAt(targetSlots, index);
}

engine::Transform* TutorialQTESlotsView::GetTargetSlot(int index) { return SlotRowParts::At(targetSlots, index); }

engine::Transform* TutorialQTESlotsView::GetStartSlot(int index) { return SlotRowParts::At(startingSlots, index); }

float TutorialQTESlotsView::GetSlotHeight() const {
  return SlotRowParts::SlotHeight(targetSlots, gameObject()->GetName());
}

void TutorialQTESlotsView::SetColor(engine::Color color) {
  SlotRowParts::Colour(highlights, pulsatingHighlights, color);
}

void TutorialQTESlotsView::StartPulsating(float rate) {
  SlotRowParts::StartPulsating(pulsatingHighlightsCanvasGroups, rate, pulses);
}

void TutorialQTESlotsView::StopPulsating() { SlotRowParts::StopPulsating(pulses); }

} // namespace Marivel::GUI::QTEMarkers::QTESlots
