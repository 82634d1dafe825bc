/*
 * Maps a disconnect cause to a string literal spelled like its enumerator, so the caller never
 * frees the result; a value outside the enumeration falls back to "None".
 */
#include "platform/photon/realtime/DisconnectCause.h"

namespace platform::photon::realtime {

const char* DisconnectCauseName(DisconnectCause cause) {
  switch (cause) {
  case DisconnectCause::None: return "None";
  case DisconnectCause::ExceptionOnConnect: return "ExceptionOnConnect";
  case DisconnectCause::ServerTimeout: return "ServerTimeout";
  case DisconnectCause::InvalidAuthentication: return "InvalidAuthentication";
  case DisconnectCause::DisconnectByClientLogic: return "DisconnectByClientLogic";
  }
  return "None";
}

} // namespace platform::photon::realtime
