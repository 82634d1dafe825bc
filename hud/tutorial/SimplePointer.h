#pragma once

#include "hud/tutorial/Pointer.h"

namespace Marivel::GUI::Tutorial {

// A static pointer image.
class SimplePointer final : public Pointer {};

} // namespace Marivel::GUI::Tutorial
