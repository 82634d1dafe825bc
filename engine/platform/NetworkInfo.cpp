/*
 * Answers network questions from values that were set or, failing that for addresses, from the
 * machine's interfaces. SupportsIPv6 searches the result of LocalAddresses, so a set address list
 * also decides its answer unless that was set itself. Interface readings are not stored, so each
 * unset query sees the present state.
 */
#include "engine/platform/NetworkInfo.h"

#include "engine/core/StaticResets.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <utility>

namespace engine {
namespace {

struct State {
  NetworkReachability reachability = NetworkReachability::Reachable;
  // No value means the system is asked; a set but empty list means the device has no addresses.
  std::optional<std::vector<LocalAddress>> addresses;
  std::optional<bool> ipv6;
};

State& Get() {
  static State state;
  return state;
}

const bool registered = StaticResets::Register("NetworkInfo", [] { NetworkInfo::Reset(); });

std::vector<LocalAddress> ReadAddresses() {
  std::vector<LocalAddress> result;
  ifaddrs* list = nullptr;
  // A failure gives an empty list, the same as having no address, so SupportsIPv6 is then false
  // unless set.
  if (getifaddrs(&list) != 0) {
    return result;
  }
  for (ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
    // An interface can be listed without an address, so null must be ruled out before the family
    // is read.
    if (entry->ifa_addr == nullptr || (entry->ifa_flags & IFF_UP) == 0) {
      continue;
    }
    // Sized for the longer IPv6 text, so it holds either family.
    char text[INET6_ADDRSTRLEN] = {};
    if (entry->ifa_addr->sa_family == AF_INET) {
      const auto* in = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
      if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) != nullptr) {
        result.push_back({AddressFamily::IPv4, text});
      }
    } else if (entry->ifa_addr->sa_family == AF_INET6) {
      const auto* in6 = reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr);
      if (inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof text) != nullptr) {
        result.push_back({AddressFamily::IPv6, text});
      }
    }
  }
  // The results own copies of the text, so the system's list can go.
  freeifaddrs(list);
  return result;
}

} // namespace

NetworkReachability NetworkInfo::Reachability() { return Get().reachability; }
void NetworkInfo::SetReachability(NetworkReachability value) { Get().reachability = value; }

std::vector<LocalAddress> NetworkInfo::LocalAddresses() {
  State& state = Get();
  if (state.addresses.has_value()) {
    return *state.addresses;
  }
  return ReadAddresses();
}

void NetworkInfo::SetLocalAddresses(std::vector<LocalAddress> addresses) { Get().addresses = std::move(addresses); }

bool NetworkInfo::SupportsIPv6() {
  State& state = Get();
  if (state.ipv6.has_value()) {
    return *state.ipv6;
  }
  for (const auto& address : LocalAddresses()) {
    if (address.family == AddressFamily::IPv6) {
      return true;
    }
  }
  return false;
}

void NetworkInfo::SetSupportsIPv6(bool value) { Get().ipv6 = value; }
void NetworkInfo::Reset() { Get() = State{}; }

} // namespace engine
