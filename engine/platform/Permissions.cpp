/*
 * Keeps granted permission names apart from a log of requests: asking never changes the grants, so
 * a check stays false until SetGranted adds that exact name.
 */
#include "engine/platform/Permissions.h"

#include "engine/core/StaticResets.h"

#include <algorithm>

namespace engine {
namespace {

struct State {
  std::vector<std::string> granted;
  std::vector<std::string> requests;
};

State& Get() {
  static State state;
  return state;
}

const bool registered = StaticResets::Register("Permissions", [] { Permissions::Reset(); });

} // namespace

bool Permissions::HasUserAuthorizedPermission(std::string_view permission) {
  const auto& granted = Get().granted;
  return std::find(granted.begin(), granted.end(), permission) != granted.end();
}

void Permissions::RequestUserPermission(std::string_view permission) { Get().requests.emplace_back(permission); }

void Permissions::SetGranted(std::string_view permission, bool granted) {
  auto& list = Get().granted;
  // Removing first keeps at most one entry per name, so granting twice and then revoking once
  // leaves nothing granted.
  std::erase(list, std::string(permission));
  if (granted) {
    list.emplace_back(permission);
  }
}

const std::vector<std::string>& Permissions::Requests() { return Get().requests; }
void Permissions::Reset() { Get() = State{}; }

} // namespace engine
