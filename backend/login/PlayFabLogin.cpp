/*
 * Runs the start-up login as a chain of asynchronous calls. Login picks a route by download mode,
 * the route's method sends one request through TrackedSend, and the answers meet in
 * OnPlayerLoggedIn, the Google Play one after a device link. There the account is filled, then
 * server time and session id are fetched in turn before the caller hears of success. No state is
 * held here between steps: the result and both callbacks are copied into each continuation, and
 * the account is looked up from PlayFabUserManager whenever it is needed.
 */
#include "backend/login/PlayFabLogin.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/login/GooglePlayServicesManager.h"
#include "backend/requests/CustomPlayFabLogger.h"
#include "backend/requests/PlayFabApi.h"
#include "backend/user/PlayFabUserManager.h"
#include "backend/user/TrackedSend.h"
#include "engine/core/Debug.h"
#include "engine/platform/SystemInfo.h"
#include "engine/random/Guid.h"
#include "foundation/analytics/StartSessionAnalyticsEvent.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/connectivity/IPManager.h"
#include "foundation/serialization/SaverAndLoader.h"
#include "backend/push/FirebaseMessagesCatcher.h"
#include "platform/store/StoreSignIn.h"
#include "progression/account/PlayerAccount.h"

#include <cstdlib>

namespace Marivel {
namespace {

namespace pf = platform::playfab;
using Common::Serialization::SaverAndLoader;

// Does nothing while there is no account, so a login can go ahead without one.
void SetPlayerId(const std::string& id) {
  if (auto account = PlayFabUserManager::Account()) {
    account->SetPlayerId(id);
  }
}

// Wraps the optional callback in a handler that can always be called, so the senders can pass it
// on without checking whether the caller gave one.
std::function<void(const pf::PlayFabError&)> FailureHandler(PlayFabLogin::Failure onFailure) {
  return [onFailure](const pf::PlayFabError& error) {
    if (onFailure) {
      engine::SafeInvoke("PlayFabLogin failure", onFailure, error);
    }
  };
}

} // namespace

std::string PlayFabLogin::TITLE_ID() {
  // A variable that is set but empty counts as not set, so it cannot blank out the title id.
  if (const char* id = std::getenv("MARIVEL_TITLE_ID"); id != nullptr && id[0] != '\0') {
    return id;
  }
  return "4E1A7";
}

// The login methods share this set so that OnPlayerLoggedIn and the caller find the same kind of
// payload whichever route was taken. GetPlayerProfile must stay on: the display name and avatar
// are read from the profile it brings.
pf::GetPlayerCombinedInfoRequestParams PlayFabLogin::InfoRequestParameters() {
  pf::GetPlayerCombinedInfoRequestParams parameters;
  parameters.GetUserReadOnlyData = true;
  parameters.GetUserData = true;
  parameters.GetTitleData = true;
  parameters.GetUserVirtualCurrency = true;
  parameters.GetUserInventory = true;
  parameters.GetPlayerProfile = true;
  parameters.GetUserAccountInfo = true;
  return parameters;
}

void PlayFabLogin::Login(LoginCallback callback, Failure onFailure) {
  engine::Debug::Log("PlayFab title " + TITLE_ID());
  // The title id has to be on the client before a login request goes out, so this comes ahead of
  // the choice of route.
  if (PlayFabApi::HasClient()) {
    PlayFabApi::Client()->SetTitleId(TITLE_ID());
  }
  if (Application::ApplicationManager::GetDownloadMode() == DownloadMode::Release) {
    // The store sign-in answers through a callback, so the release route returns here and
    // continues in OnLoggedInToGooglePlayServices.
    GooglePlayServicesManager::Login(true, [callback, onFailure](bool hasLoggedIn) {
      OnLoggedInToGooglePlayServices(hasLoggedIn, callback, onFailure);
    });
    return;
  }
  // The new GUID is the fallback for a missing key. Saving the id before the login means that a
  // retry after a failed first attempt, or the next start, uses the same id and so reaches the
  // same account.
  const std::string id = SaverAndLoader::Load(WINDOWS_LOGIN_KEY, engine::Guid::NewText());
  SaverAndLoader::Save(WINDOWS_LOGIN_KEY, id);
  LoginWithCustomId(id, std::move(callback), std::move(onFailure));
}

void PlayFabLogin::OnLoggedInToGooglePlayServices(bool hasLoggedIn, LoginCallback callback, Failure onFailure) {
  engine::Debug::LogWarning(std::string("hasLoggedIn: ") + (hasLoggedIn ? "True" : "False"));
  engine::Debug::LogWarning("googlePlayUserId: " + platform::store::StoreSignIn::LocalUserId());
  // A refused store sign-in is not reported as a failure; it only changes the route, and onFailure
  // is left for the backend login that follows.
  if (hasLoggedIn) {
    LoginWithGooglePlay(std::move(callback), std::move(onFailure));
  } else {
    LoginWithAndroidDevice(std::move(callback), std::move(onFailure));
  }
}

void PlayFabLogin::LoginWithCustomId(const std::string& customId, LoginCallback callback, Failure onFailure) {
  pf::LoginWithCustomIDRequest request;
  request.CustomId = customId;
  // An id the backend does not know yet gets a new account, so a first start needs no separate
  // registration.
  request.CreateAccount = true;
  request.InfoRequestParameters = InfoRequestParameters();
  // The player id is set before the answer arrives and stays set if the login fails. The backend's
  // own id is kept apart and set in OnPlayerLoggedIn.
  SetPlayerId(customId);
  TrackedSend<pf::LoginWithCustomIDRequest, pf::LoginResult>(
      &pf::IPlayFabClient::LoginWithCustomID, std::move(request),
      [callback, onFailure](const pf::LoginResult& result) { OnPlayerLoggedIn(result, callback, onFailure); },
      FailureHandler(onFailure), [customId, callback, onFailure] { LoginWithCustomId(customId, callback, onFailure); },
      "Login failure.");
}

void PlayFabLogin::LoginWithGooglePlay(LoginCallback callback, Failure onFailure) {
  pf::LoginWithGoogleAccountRequest request;
  // A Google server auth code can be exchanged only once. The replay calls this whole method, so
  // it asks the store for a code again instead of resending the old one.
  request.ServerAuthCode = platform::store::StoreSignIn::GetServerAuthCode();
  request.CreateAccount = true;
  request.InfoRequestParameters = InfoRequestParameters();
  SetPlayerId(platform::store::StoreSignIn::LocalUserId());
  TrackedSend<pf::LoginWithGoogleAccountRequest, pf::LoginResult>(
      &pf::IPlayFabClient::LoginWithGoogleAccount, std::move(request),
      [callback, onFailure](const pf::LoginResult& result) {
        OnPlayerLoggedInWithGooglePlay(result, callback, onFailure);
      },
      FailureHandler(onFailure), [callback, onFailure] { LoginWithGooglePlay(callback, onFailure); }, "Login failure.");
}

// The request itself carries the device id, so its answer goes straight to OnPlayerLoggedIn,
// without the link step that the Google Play route needs.
void PlayFabLogin::LoginWithAndroidDevice(LoginCallback callback, Failure onFailure) {
  pf::LoginWithAndroidDeviceIDRequest request;
  request.AndroidDeviceId = engine::SystemInfo::DeviceUniqueIdentifier();
  request.AndroidDevice = engine::SystemInfo::DeviceModel();
  request.OS = engine::SystemInfo::OperatingSystem();
  request.CreateAccount = true;
  request.InfoRequestParameters = InfoRequestParameters();
  SetPlayerId(engine::SystemInfo::DeviceUniqueIdentifier());
  TrackedSend<pf::LoginWithAndroidDeviceIDRequest, pf::LoginResult>(
      &pf::IPlayFabClient::LoginWithAndroidDeviceID, std::move(request),
      [callback, onFailure](const pf::LoginResult& result) { OnPlayerLoggedIn(result, callback, onFailure); },
      FailureHandler(onFailure), [callback, onFailure] { LoginWithAndroidDevice(callback, onFailure); },
      "Login failure.");
}

void PlayFabLogin::LoginWithIOSDevice(LoginCallback callback, Failure onFailure) {
  pf::LoginWithIOSDeviceIDRequest request;
  request.DeviceId = engine::SystemInfo::DeviceUniqueIdentifier();
  request.DeviceModel = engine::SystemInfo::DeviceModel();
  request.OS = engine::SystemInfo::OperatingSystem();
  request.CreateAccount = true;
  request.InfoRequestParameters = InfoRequestParameters();
  SetPlayerId(platform::store::StoreSignIn::LocalUserId());
  TrackedSend<pf::LoginWithIOSDeviceIDRequest, pf::LoginResult>(
      &pf::IPlayFabClient::LoginWithIOSDeviceID, std::move(request),
      [callback, onFailure](const pf::LoginResult& result) { OnPlayerLoggedIn(result, callback, onFailure); },
      FailureHandler(onFailure), [callback, onFailure] { LoginWithIOSDevice(callback, onFailure); }, "Login failure.");
}

void PlayFabLogin::OnPlayerLoggedInWithGooglePlay(const pf::LoginResult& loginResult, LoginCallback callback,
                                                  Failure onFailure) {
  // Without the link the device could not find this account again; a failed link ends the login
  // (logged) and goes to the failure path.
  PlayFabUserManager::LinkAndroidDevice(
      [loginResult, callback, onFailure] { OnPlayerLoggedIn(loginResult, callback, onFailure); },
      FailureHandler(onFailure));
}

void PlayFabLogin::OnPlayerLoggedIn(const pf::LoginResult& loginResult, LoginCallback callback, Failure onFailure) {
  auto account = PlayFabUserManager::Account();
  if (account != nullptr) {
    // The profile is optional in the payload; without it the account keeps its name and avatar,
    // but the backend id is still set below.
    if (const auto& profile = loginResult.InfoResultPayload.PlayerProfile) {
      // An account that never set a name keeps the default one.
      if (!profile->DisplayName.empty()) {
        account->SetPlayerName(profile->DisplayName);
      }
      // Unlike the name, the avatar is taken over even when it is empty, so a removed avatar is
      // cleared here too.
      account->AvatarAddressable = profile->AvatarUrl;
    }
    account->SetPlayFabId(loginResult.PlayFabId);
  }
  CustomPlayFabLogger::Log("Login success [Id: " + loginResult.PlayFabId + "]");
  FirebaseMessagesCatcher::SubscribeToFirebaseMessaging();
  // The session id is requested only once the server time has arrived, and the callback runs after
  // both. The login result is captured by value because the reference passed in need not outlive
  // these calls.
  PlayFabCloudScriptManager::GetServerTime(
      [loginResult, callback, onFailure](std::chrono::system_clock::time_point now) {
        PlayFabCloudScriptManager::GenerateSessionId(
            [loginResult, callback, now] {
              // The account is looked up again rather than captured, as it may have changed while
              // the calls were under way. The session start is the server time received before the
              // session id was requested, not the device's clock.
              if (auto player = PlayFabUserManager::Account()) {
                player->SetSessionStartedDateTime(now);
              }
              // The event goes out after the start time is set and before the caller's callback,
              // so work started by that callback comes after the session start.
              Analytics::StartSessionAnalyticsEvent(IPManager::GetIP()).Send();
              if (callback) {
                engine::SafeInvoke("PlayFabLogin callback", callback, loginResult);
              }
            },
            FailureHandler(onFailure));
      });
}

// Only logs the error: it runs no Failure callback and starts no retry.
void PlayFabLogin::OnPlayerLoginFailure(const pf::PlayFabError& error) {
  CustomPlayFabLogger::LogError("Login failure.", error);
}

} // namespace Marivel
