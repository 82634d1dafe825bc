#pragma once

#include "foundation/sound/ISoundsSettings.h"

namespace Marivel::Application {

// The sounds service's view of the user settings of the registered ApplicationManager: the music
// and sounds switches are read and written there (SaveData stores them). Label sounds keep their
// label's name until the marker appearance settings pick a tap-sound set.
class ApplicationSoundsSettings final : public ISoundsSettings {
public:
  bool IsMusicOn() const override;
  void SetMusicOn(bool value) override;
  bool IsSoundsOn() const override;
  void SetSoundsOn(bool value) override;
  std::string GetCorrectName(SoundLabel label) const override;
};

} // namespace Marivel::Application
