/*
 * Runs store sign-in and backend linking as chains of asynchronous calls behind the two buttons of
 * SocialLoginButton. Login signs in and then links; Logout unlinks and then signs out. Callbacks
 * carry a watcher of the life token, because the answer can arrive after the button has been
 * destroyed.
 */
#include "menus/settings/GooglePlayLoginButton.h"

#include "backend/login/GooglePlayServicesManager.h"
#include "backend/user/PlayFabUserManager.h"
#include "engine/core/Debug.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "platform/store/StoreSignIn.h"

namespace Marivel::GUI {

using Localization::LocalizationManager;

void GooglePlayLoginButton::Awake() {
  title = LocalizationManager::GetLocalizedString("GOOGLE_LOGIN_ERROR_TITLE");
  SocialLoginButton::Awake();
}

void GooglePlayLoginButton::OnDestroy() {
  // Invalidated before the base teardown, so later answers find a dead watcher and leave this
  // object alone.
  life.Invalidate();
  SocialLoginButton::OnDestroy();
}

// Reports the store sign-in alone; it does not ask whether the backend link exists.
bool GooglePlayLoginButton::IsLoggedIn() const { return platform::store::StoreSignIn::IsAuthenticated(); }

void GooglePlayLoginButton::Warn(const std::string& message) const {
  if (const auto dialogs = Common::Container::ContainerManager::Find<DialogManager>()) {
    dialogs->OpenWarningPopupView(title, message, true, true);
  }
}

void GooglePlayLoginButton::Login() {
  const auto watch = life.Watcher();
  GooglePlayServicesManager::Login(false, [this, watch](bool signedIn) {
    if (!watch.Alive()) {
      return;
    }
    if (!signedIn) {
      Warn(LocalizationManager::GetLocalizedString("GOOGLE_LOGIN_COULD_NOT_LOGIN_MESSAGE"));
      return;
    }
    // The auth code is read here, after a successful sign-in, and not when the button is pressed.
    PlayFabUserManager::LinkGooglePlay(
        platform::store::StoreSignIn::GetServerAuthCode(),
        [this, watch] {
          if (watch.Alive()) {
            RefreshStatus();
          }
        },
        [this, watch](const PlayFabUserManager::Error& error) {
          if (watch.Alive()) {
            Warn(error.ErrorMessage);
          }
        });
  });
}

void GooglePlayLoginButton::Logout() {
  const auto watch = life.Watcher();
  // Unlink first: signing out of a store account whose link the backend kept would leave the
  // player believing it is gone.
  PlayFabUserManager::UnlinkGooglePlay(
      [this, watch] {
        // Runs even if the button is gone, since the backend link is already removed and the store
        // session must follow it. RefreshStatus comes after it because it reads the store state.
        GooglePlayServicesManager::Logout();
        if (watch.Alive()) {
          RefreshStatus();
        }
      },
      [this, watch](const PlayFabUserManager::Error& error) {
        // Logged before the watcher test, so a refusal is recorded even when the screen has
        // closed.
        engine::Debug::LogWarning("GooglePlayLoginButton: the unlink was refused, the account stays linked: " +
                                  error.ErrorMessage);
        if (watch.Alive()) {
          Warn(LocalizationManager::GetLocalizedString("GOOGLE_UNLINK_FAILED_MESSAGE") +
               (error.ErrorMessage.empty() ? "" : "\n" + error.ErrorMessage));
        }
      });
}

} // namespace Marivel::GUI
