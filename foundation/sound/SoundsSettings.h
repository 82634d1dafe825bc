#pragma once

#include "foundation/sound/ISoundsSettings.h"

#include <map>
#include <string>
#include <utility>

namespace Marivel {

// Settings kept in memory: both switches on, and label sounds named after their labels unless a
// set maps them. For tools and tests; the game passes its stored application settings.
class SoundsSettings final : public ISoundsSettings {
public:
  bool IsMusicOn() const override { return musicOn; }
  void SetMusicOn(bool value) override { musicOn = value; }
  bool IsSoundsOn() const override { return soundsOn; }
  void SetSoundsOn(bool value) override { soundsOn = value; }
  std::string GetCorrectName(SoundLabel label) const override;

  // The chosen set's names; labels it leaves out fall back to their member names.
  void SetSoundNames(std::map<SoundLabel, std::string> names) { soundNames = std::move(names); }

private:
  bool musicOn = true;
  bool soundsOn = true;
  std::map<SoundLabel, std::string> soundNames;
};

} // namespace Marivel
