/*
 * Picks the address family once, then scans the whole local address list, each match overwriting
 * the one before it.
 */
#include "foundation/connectivity/IPManager.h"

#include "engine/platform/NetworkInfo.h"

namespace Marivel {

std::string IPManager::GetIP() {
  const engine::AddressFamily wanted =
      engine::NetworkInfo::SupportsIPv6() ? engine::AddressFamily::IPv4 : engine::AddressFamily::IPv6;
  std::string found;
  for (const auto& address : engine::NetworkInfo::LocalAddresses()) {
    if (address.family == wanted) {
      found = address.text;
    }
  }
  return found;
}

} // namespace Marivel
