#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

// Requests to the sound service on its bus. Arguments: SoundEffectPlay and SoundEffectStop a sound
// name (std::string); SoundEffectLabelPlay a SoundLabel; MusicPlay a music name and whether to
// restart it when it already plays (std::string, bool); MusicStop none.
enum class SoundsPlayerEvents {
  SoundEffectPlay = 0,
  SoundEffectStop = 1,
  SoundEffectLabelPlay = 2,
  MusicPlay = 3,
  MusicStop = 4
};

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::SoundsPlayerEvents, SoundEffectPlay, SoundEffectStop, SoundEffectLabelPlay, MusicPlay,
                  MusicStop)
