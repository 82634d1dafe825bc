#pragma once

#include "engine/core/Signal.h"

namespace Common {

// The game's event field (`OnClosedEvent` and the like): the engine's one multicast type, under
// the name the game's code uses. Add returns a token for Remove; Connect returns a connection that
// removes the handler when dropped.
template <typename... Args>
using Event = engine::Signal<Args...>;

} // namespace Common
