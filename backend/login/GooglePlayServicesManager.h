#pragma once

#include <functional>

namespace Marivel {

// The store-account sign-in: set up once (server auth code, scope "profile", debug logging outside
// release), then a silent or interactive sign-in whose success goes to the callback.
class GooglePlayServicesManager {
public:
  GooglePlayServicesManager() = delete;

  static void Login(bool isSilent, std::function<void(bool hasLoggedIn)> callback);
  static void Logout();
  static bool WasInitialized();

private:
  static void Initialize();
};

} // namespace Marivel
