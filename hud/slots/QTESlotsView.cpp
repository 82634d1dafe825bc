/*
 * Holds the state shared by the slot rows and answers for slot positions, colour and pulsing,
 * mostly through SlotRowParts. On waking it reads the live settings, empties its lists and lets
 * the derived class fill them in InitTargetSlots.
 */
#include "hud/slots/QTESlotsView.h"

#include "engine/core/GameObject.h"
#include "hud/markers/MarkerCanvas.h"
#include "hud/slots/SlotRowParts.h"

namespace Marivel::GUI::QTEMarkers::QTESlots {

void QTESlotsView::SetStartingSlots(std::vector<engine::Transform*> slots) {
  startingSlots.assign(slots.begin(), slots.end());
}

void QTESlotsView::Awake() {
  BaseViewer::Awake();
  // Set before InitTargetSlots, whose overrides pick their design from it and build nothing when
  // it is null.
  liveSettings = MarkerCanvas::ApplicationLiveSettings();
  targetSlots.clear();
  highlights.clear();
  pulsatingHighlights.clear();
  InitTargetSlots();
  // The groups are derived from the images InitTargetSlots has just collected, so this has to come
  // last.
  pulsatingHighlightsCanvasGroups = SlotRowParts::CanvasGroupsOf(pulsatingHighlights);
}

void QTESlotsView::OnDestroy() {
  // The pulses act on this row's canvas groups, so they are stopped before the base class tears
  // down.
  StopPulsating();
  BaseViewer::OnDestroy();
}

engine::Transform* QTESlotsView::At(const std::vector<engine::Ref<engine::Transform>>& slots, int index) {
  return SlotRowParts::At(slots, index);
}

engine::Vector3 QTESlotsView::GetStartingSlotPosition(int index) {
  return SlotRowParts::PositionAt(startingSlots, index);
}

engine::Vector3 QTESlotsView::GetTargetSlotPosition(int index) { return SlotRowParts::PositionAt(targetSlots, index); }

engine::Transform* QTESlotsView::GetTargetSlot(int index) { return At(targetSlots, index); }

engine::Transform* QTESlotsView::GetStartSlot(int index) { return At(startingSlots, index); }

float QTESlotsView::GetSlotHeight() const { return SlotRowParts::SlotHeight(targetSlots, gameObject()->GetName()); }

void QTESlotsView::SetColor(engine::Color color) { SlotRowParts::Colour(highlights, pulsatingHighlights, color); }

void QTESlotsView::StartPulsating(float rate) {
  // The tweens are kept in pulses, the list StopPulsating works on.
  SlotRowParts::StartPulsating(pulsatingHighlightsCanvasGroups, rate, pulses);
}

void QTESlotsView::StopPulsating() { SlotRowParts::StopPulsating(pulses); }

} // namespace Marivel::GUI::QTEMarkers::QTESlots
