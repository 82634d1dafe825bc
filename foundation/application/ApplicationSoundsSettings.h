#pragma once

#include "foundation/sound/ISoundsSettings.h"

namespace Marivel::Application {

// The sounds service's view of the user settings of the registered ApplicationManager: the music
// and sounds switches are read and written there (SaveData stores them). Label sounds come from
// the tap-sound set of the marker appearance settings (the label's name before start-up).
class ApplicationSoundsSettings final : public ISoundsSettings {
public:
  bool IsMusicOn() const override;
  void SetMusicOn(bool value) override;
  bool IsSoundsOn() const override;
  void SetSoundsOn(bool value) override;
  std::string GetCorrectName(SoundLabel label) const override;
};

} // namespace Marivel::Application
