#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, Reachable };
enum class AddressFamily { IPv4, IPv6 };

struct LocalAddress {
  AddressFamily family = AddressFamily::IPv4;
  std::string text;
};

// Network facts of the device: whether any network is there at all (not whether the internet
// answers — the ping does that) and the device's own addresses.
class NetworkInfo {
public:
  // Reachable unless set.
  static NetworkReachability Reachability();
  static void SetReachability(NetworkReachability value);

  // Every unicast address of every interface that is up (getifaddrs), interface order, unless set.
  static std::vector<LocalAddress> LocalAddresses();
  static void SetLocalAddresses(std::vector<LocalAddress> addresses);
  // Whether the device has an IPv6 address, unless set.
  static bool SupportsIPv6();
  static void SetSupportsIPv6(bool value);

  static void Reset();
};

} // namespace engine
