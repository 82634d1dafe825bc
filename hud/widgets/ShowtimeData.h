#pragma once

#include "engine/math/Vector3.h"

namespace Marivel::GUI {

// What the Showtime star progress shows: the stars earned, the fill of the progress bar and the
// world position of the event that earned the last star (zero for none).
struct ShowtimeData {
  int Progress = 0;
  float ProgressFraction = 0.0f;
  engine::Vector3 EventPosition{};
};

} // namespace Marivel::GUI
