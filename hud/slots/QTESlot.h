#pragma once

#include "hud/slots/Highlightable.h"

namespace Marivel::GUI::QTEMarkers::QTESlots {

// A target slot of a Waterfall row: coloured like any piece, with a highlight that pulses on the beat.
class QTESlot : public Highlightable {
public:
  engine::Image* PulsatingHighlight() const { return pulsatingHighlight.Get(); }
  void SetPulsatingHighlight(engine::Image* image) { pulsatingHighlight = image; }

private:
  engine::Ref<engine::Image> pulsatingHighlight;
};

} // namespace Marivel::GUI::QTEMarkers::QTESlots
