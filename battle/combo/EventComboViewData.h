#pragma once

namespace Marivel {

// What the HUD's combo counter shows.
struct EventComboViewData {
  int ComboLevel = 0;
  float Multiplier = 1.0f;
  int ParticlesIndex = -1;
};

} // namespace Marivel
