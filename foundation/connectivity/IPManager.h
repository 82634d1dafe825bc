#pragma once

#include <string>

namespace Marivel {

// The device's own address, for the session-start analytics event.
class IPManager {
public:
  IPManager() = delete;

  // The last address of the chosen family over every interface: IPv4 when the device supports
  // IPv6, IPv6 otherwise (as the session event has always reported it); empty when none.
  static std::string GetIP();
};

} // namespace Marivel
