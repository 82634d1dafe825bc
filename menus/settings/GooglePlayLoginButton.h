#pragma once

#include "engine/core/LifeToken.h"
#include "menus/settings/SocialLoginButton.h"

#include <string>

namespace Marivel::GUI {

// Signs in to the store account and links it to the backend account, or unlinks it and signs out.
// The store sign-out follows a successful unlink only, so a refused unlink leaves both in place.
class GooglePlayLoginButton : public SocialLoginButton {
public:
  void Login() override;
  void Logout() override;
  bool IsLoggedIn() const override;

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  void Warn(const std::string& message) const;

  std::string title;
  engine::LifeToken life;
};

} // namespace Marivel::GUI
