/*
 * Keeps a log-in and a log-out button in step with the state a derived class reports, and sends
 * their presses to its Login and Logout.
 */
#include "menus/settings/SocialLoginButton.h"

#include "engine/core/GameObject.h"

namespace Marivel::GUI {

void SocialLoginButton::Awake() {
  RefreshStatus();
  if (logInButton) {
    logInListener = logInButton->OnClick().AddListener([this] { Login(); });
  }
  if (logOutButton) {
    logOutListener = logOutButton->OnClick().AddListener([this] { Logout(); });
  }
}

void SocialLoginButton::OnDestroy() {
  if (logInButton) {
    logInButton->OnClick().RemoveListener(logInListener);
  }
  if (logOutButton) {
    logOutButton->OnClick().RemoveListener(logOutListener);
  }
}

void SocialLoginButton::RefreshStatus() {
  // Nothing polls this state, so derived classes must call here after a sign-in or sign-out.
  const bool in = IsLoggedIn();
  if (logOutButton) {
    logOutButton->gameObject()->SetActive(in);
  }
  if (logInButton) {
    logInButton->gameObject()->SetActive(!in);
  }
}

} // namespace Marivel::GUI
