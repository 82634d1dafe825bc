/*
 * Formats a player for log text, for example #3 'anna'.
 */
#include "platform/photon/realtime/Player.h"

namespace platform::photon::realtime {

std::string Player::ToString() const { return "#" + std::to_string(ActorNumber) + " '" + UserId + "'"; }

} // namespace platform::photon::realtime
