#pragma once

#include <string>

namespace Marivel {
class DialogManager;
}

namespace Marivel::Game {

// The lobby client's side of the start-up: what the login hands over for online play.
class OnlineComposition {
public:
  OnlineComposition() = delete;

  // The title file "MultiplayerSettings" as the login downloaded it: read and stored in the lobby
  // client for the rest of the run (a text that does not read stores the defaults).
  static void ReceiveMultiplayerSettings(const std::string& json);
  // The dialog manager's account port: the local player's account and the friend request script.
  static void InstallDialogAccount(DialogManager& dialogs);
};

} // namespace Marivel::Game
