#pragma once

#include "foundation/tables/SoundLabel.h"

#include <string>

namespace Marivel {

// What the sound service needs from the player's settings: the stored music and sounds switches,
// and the chosen tap-sound set's name for a label. The application's settings fill it in.
class ISoundsSettings {
public:
  virtual ~ISoundsSettings() = default;

  virtual bool IsMusicOn() const = 0;
  // Stores the switch (the caller saves the settings when it wants them kept).
  virtual void SetMusicOn(bool value) = 0;
  virtual bool IsSoundsOn() const = 0;
  virtual void SetSoundsOn(bool value) = 0;
  // The sound name for the label, or the label's member name when the set has none.
  virtual std::string GetCorrectName(SoundLabel label) const = 0;
};

} // namespace Marivel
