#pragma once

#include "foundation/tables/EventTypes.h"

#include <string>

namespace Marivel::GUI {

// The inner and outer icon sprites of one event type, as a scene lists them.
struct EventViewIconsPreset {
  EventTypes EventType = EventTypes::Tap;
  std::string InnerIcon{};
  std::string OutterIcon{};
};

} // namespace Marivel::GUI
