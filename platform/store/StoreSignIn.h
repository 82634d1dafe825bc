#pragma once

#include "platform/store/StoreSignInConfig.h"

#include <functional>
#include <optional>
#include <string>

namespace platform::store {

enum class SignInMode { Silent, Interactive };

// How the local store account answers; tests script it.
struct StoreAccount {
  std::string userId = "local-store-player";
  std::string serverAuthCode = "local-server-auth-code";
  // A silent sign-in works only for a player who signed in before; interactive asks the player.
  bool silentSucceeds = true;
  bool interactiveSucceeds = true;
};

// Store-account sign-in, local stand-in. Configure once (later calls are ignored with a warning),
// then Authenticate; the answer comes on the main thread in a later frame. The server auth code
// is there only when the set-up asked for one, and only while signed in. Main thread only.
class StoreSignIn {
public:
  using Callback = std::function<void(bool success)>;

  static void Configure(StoreSignInConfig config);
  static bool IsConfigured();
  static const StoreSignInConfig& Config();
  static void Activate();
  static bool IsActivated();

  static void Authenticate(SignInMode mode, Callback callback);
  static bool IsAuthenticated();
  // Empty while signed out.
  static std::string LocalUserId();
  static std::string GetServerAuthCode();
  static void SignOut();

  // The account behind the store on this device; nullopt: no account, every sign-in fails.
  static void SetAccount(std::optional<StoreAccount> account);

  static void Reset();
};

} // namespace platform::store
