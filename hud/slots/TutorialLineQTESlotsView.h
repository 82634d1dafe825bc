#pragma once

#include "hud/slots/TutorialQTESlotsView.h"

namespace Marivel::GUI::QTEMarkers::QTESlots {

// The Waterfall row of the event tutorial: a hand-placed row of target slots.
class TutorialLineQTESlotsView final : public TutorialQTESlotsView {};

} // namespace Marivel::GUI::QTEMarkers::QTESlots
