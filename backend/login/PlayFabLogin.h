#pragma once

#include "platform/playfab/client/IPlayFabClient.h"

#include <functional>
#include <string>

namespace Marivel {

// Signs the player in to the backend at start-up and asks, in the same request, for everything
// the start-up load reads about the player. Release builds sign in to the store account first
// (device id when that fails); every other build logs in with a generated id kept in the
// preferences under "WINDOWS_LOGIN_KEY". After a login: name, avatar and backend id are set, the
// server time and a session id are fetched, the session start is sent to analytics, and then the
// callback gets the login result.
//
// Every failure ends in onFailure (when given) after it was logged, so start-up can offer a retry:
// a refused login, a failed device link after a store login and a failed "generateSessionId". A
// request lost for lack of service is replayed by the no-internet flow with the same arguments.
class PlayFabLogin {
public:
  using LoginCallback = std::function<void(const platform::playfab::LoginResult&)>;
  using Failure = std::function<void(const platform::playfab::PlayFabError&)>;

  PlayFabLogin() = delete;

  // The backend title id; a deployment setting (MARIVEL_TITLE_ID in the environment overrides it).
  static std::string TITLE_ID();
  static constexpr const char* WINDOWS_LOGIN_KEY = "WINDOWS_LOGIN_KEY";

  // What every login asks for: read-only data, user data, title data, currencies, inventory, the
  // profile (name and avatar) and the account info.
  static platform::playfab::GetPlayerCombinedInfoRequestParams InfoRequestParameters();

  static void Login(LoginCallback callback, Failure onFailure = nullptr);
  static void LoginWithCustomId(const std::string& customId, LoginCallback callback, Failure onFailure = nullptr);
  static void LoginWithGooglePlay(LoginCallback callback, Failure onFailure = nullptr);
  static void LoginWithAndroidDevice(LoginCallback callback, Failure onFailure = nullptr);
  // The other mobile platform's route: its device id, model and operating system, with the store
  // account's local user id as the player id. Nothing on this platform calls it.
  static void LoginWithIOSDevice(LoginCallback callback, Failure onFailure = nullptr);

  static void OnLoggedInToGooglePlayServices(bool hasLoggedIn, LoginCallback callback, Failure onFailure = nullptr);
  static void OnPlayerLoggedInWithGooglePlay(const platform::playfab::LoginResult& loginResult, LoginCallback callback,
                                             Failure onFailure = nullptr);
  static void OnPlayerLoggedIn(const platform::playfab::LoginResult& loginResult, LoginCallback callback,
                               Failure onFailure = nullptr);
  static void OnPlayerLoginFailure(const platform::playfab::PlayFabError& error);
};

} // namespace Marivel
