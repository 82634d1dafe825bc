#pragma once

#include <string_view>

namespace Marivel {

// Whether a player id is the local player's, through the registered application state (ignoring
// case). False when no application state is registered.
bool IsMasterAccount(std::string_view playerId);

} // namespace Marivel
