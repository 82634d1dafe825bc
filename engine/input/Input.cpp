/*
 * Puts the polled pointer state back to idle, and registers that reset during static
 * initialisation.
 */
#include "engine/input/Input.h"

#include "engine/core/StaticResets.h"

namespace engine {

void Input::Reset() {
  wentDown = false;
  wentUp = false;
  pressed = false;
  position = {};
  touchCount = 0;
}

static const bool registered = StaticResets::Register("Input", [] { Input::Reset(); });

} // namespace engine
