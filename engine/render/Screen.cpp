/*
 * Changes the shared screen size and restores the default one, which the registered reset also
 * does.
 */
#include "engine/render/Screen.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"

#include <string>

namespace engine {

void Screen::SetResolution(int newWidth, int newHeight) {
  // Both sides are checked before either is written, so a refused call leaves the previous size
  // whole.
  if (newWidth < 1 || newHeight < 1) {
    Debug::LogError("Screen resolution " + std::to_string(newWidth) + "x" + std::to_string(newHeight) +
                    " refused: both sides must be at least one pixel");
    return;
  }
  width = newWidth;
  height = newHeight;
}

void Screen::Reset() {
  width = DefaultWidth;
  height = DefaultHeight;
}

static const bool registered = StaticResets::Register("Screen", [] { Screen::Reset(); });

} // namespace engine
