#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace Marivel::GUI {

// A pair of buttons for a store account: the log-in one while signed out, the log-out one while
// signed in.
class SocialLoginButton : public engine::Component {
public:
  void SetButtons(engine::Button* logIn, engine::Button* logOut) {
    logInButton = logIn;
    logOutButton = logOut;
  }
  engine::Button* LogInButton() const { return logInButton.Get(); }
  engine::Button* LogOutButton() const { return logOutButton.Get(); }

  virtual void Login() = 0;
  virtual void Logout() = 0;
  virtual bool IsLoggedIn() const = 0;
  void RefreshStatus();

protected:
  void Awake() override;
  void OnDestroy() override;

  engine::Ref<engine::Button> logInButton;
  engine::Ref<engine::Button> logOutButton;

private:
  int logInListener = 0;
  int logOutListener = 0;
};

} // namespace Marivel::GUI
