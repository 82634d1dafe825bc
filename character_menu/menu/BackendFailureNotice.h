#pragma once

#include "platform/playfab/client/PlayFabError.h"

#include <string>

namespace Marivel {

// Tells the player why the backend did not carry out a request of the character menu: a warning
// popup with the backend's own reason, closable by its button and its overlay.
class BackendFailureNotice {
public:
  static constexpr const char* TITLE_KEY = "CHARACTER_MENU_REQUEST_FAILED_TITLE";
  static constexpr const char* MESSAGE_KEY = "CHARACTER_MENU_REQUEST_FAILED_MESSAGE";
  static constexpr const char* REFUSED_KEY = "CHARACTER_MENU_REQUEST_REFUSED_MESSAGE";

  BackendFailureNotice() = delete;

  // `what` names the request in the log line.
  static void Show(const std::string& what, const platform::playfab::PlayFabError& error);
  // The backend answered but did not do it (a rule of the game refused it).
  static void ShowRefused(const std::string& what);
};

} // namespace Marivel
