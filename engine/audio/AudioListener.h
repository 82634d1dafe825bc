#pragma once

#include "engine/core/Component.h"

namespace engine {

// Marks the object that hears the scene. The mix does not place sounds in space, so this only
// records where the listener is; the sound service makes one. The master volume (0..1) scales the
// whole mix, every group included.
class AudioListener : public Component {
public:
  static float Volume();
  // Clamped to 0..1; a value that is not a number silences.
  static void SetVolume(float value);
};

} // namespace engine
