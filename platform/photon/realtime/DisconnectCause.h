#pragma once

namespace platform::photon::realtime {

enum class DisconnectCause {
  None,
  // The service could not be reached when connecting.
  ExceptionOnConnect,
  // The connection to the service was lost.
  ServerTimeout,
  // The application id is empty or unknown.
  InvalidAuthentication,
  // The client called Disconnect.
  DisconnectByClientLogic
};

const char* DisconnectCauseName(DisconnectCause cause);

} // namespace platform::photon::realtime
