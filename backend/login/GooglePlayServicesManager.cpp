/*
 * Wraps the store sign-in with a set-up that runs on the first login and is remembered in a
 * process-wide flag.
 */
#include "backend/login/GooglePlayServicesManager.h"

#include "engine/core/Invoke.h"
#include "engine/core/StaticResets.h"
#include "foundation/application/ApplicationManager.h"
#include "platform/store/StoreSignIn.h"

namespace Marivel {
namespace {

// Held inside a function so that it exists whenever it is first asked for, whatever the order of
// static initialization.
bool& Initialized() {
  static bool wasInitialized = false;
  return wasInitialized;
}

// After a static reset the next login configures and activates the sign-in again.
const bool registered = engine::StaticResets::Register("GooglePlayServicesManager", [] { Initialized() = false; });

} // namespace

bool GooglePlayServicesManager::WasInitialized() { return Initialized(); }

void GooglePlayServicesManager::Initialize() {
  platform::store::StoreSignInConfig config;
  config.requestServerAuthCode = true;
  config.forceRefresh = false;
  config.scopes = {"profile"};
  config.debugLogging = Application::ApplicationManager::GetDownloadMode() != DownloadMode::Release;
  platform::store::StoreSignIn::Configure(std::move(config));
  platform::store::StoreSignIn::Activate();
}

// The flag records that the set-up ran, not that anyone signed in: it is set before authentication
// starts and stays set when that fails.
void GooglePlayServicesManager::Login(bool isSilent, std::function<void(bool)> callback) {
  if (!Initialized()) {
    Initialize();
    Initialized() = true;
  }
  platform::store::StoreSignIn::Authenticate(
      isSilent ? platform::store::SignInMode::Silent : platform::store::SignInMode::Interactive,
      [callback = std::move(callback)](bool success) {
        if (callback) {
          engine::SafeInvoke("GooglePlayServicesManager.Login callback", callback, success);
        }
      });
}

void GooglePlayServicesManager::Logout() { platform::store::StoreSignIn::SignOut(); }

} // namespace Marivel
