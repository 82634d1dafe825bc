#pragma once

#include "foundation/dialogs/IDialogAccount.h"

namespace Marivel::Game {

// The dialog manager's account: the local player's account of the application manager (read at
// every call, so it follows a new login) and the backend's friend request script.
class PlayerDialogAccount final : public IDialogAccount {
public:
  std::string LocalPlayFabId() const override;
  std::vector<DialogFriendEntry> Friends() const override;
  // Takes an energy type's name ("BlueEnergy") or its currency code ("BE"); 0 (logged) for
  // anything else or without an account.
  int GetEnergyAmount(std::string_view energyTypeName) const override;
  void SendFriendRequest(const std::string& friendPlayFabId, std::function<void()> onSent,
                         std::function<void(std::optional<int> errorCode)> onFailed) override;
};

} // namespace Marivel::Game
