#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

// Track-control requests to the battle music player. Arguments: AudioClipChosen a clip, its display
// name and BPM (std::shared_ptr<engine::AudioClip>, std::string, int); AudioClipPlayTimeChanged a
// time in seconds (float); the others none.
enum class AudioPlayerEvents {
  PlayButtonClicked = 0,
  PauseButtonClicked = 1,
  RewindForwardButtonClicked = 2,
  RewindBackButtonClicked = 3,
  AudioClipChosen = 4,
  AudioClipPlayTimeChanged = 5
};

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::AudioPlayerEvents, PlayButtonClicked, PauseButtonClicked, RewindForwardButtonClicked,
                  RewindBackButtonClicked, AudioClipChosen, AudioClipPlayTimeChanged)
