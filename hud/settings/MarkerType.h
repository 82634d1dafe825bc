#pragma once

namespace Marivel::GUI {

// The marker kinds the appearance preview's animations name when they ask for a tap effect.
enum class MarkerType { Tap, Hold, Double, Swipe };

} // namespace Marivel::GUI
