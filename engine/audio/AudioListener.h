#pragma once

#include "engine/core/Component.h"

namespace engine {

// Marks the object that hears the scene. The mix does not place sounds in space, so this only
// records where the listener is; the sound service makes one.
class AudioListener : public Component {};

} // namespace engine
