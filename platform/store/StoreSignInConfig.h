#pragma once

#include <string>
#include <vector>

namespace platform::store {

// The one-time set-up of the store-account sign-in.
struct StoreSignInConfig {
  bool requestServerAuthCode = false;
  bool forceRefresh = false;
  std::vector<std::string> scopes; // the game asks for "profile"
  bool debugLogging = false;
};

} // namespace platform::store
