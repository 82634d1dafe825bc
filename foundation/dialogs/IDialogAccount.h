#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Marivel {

// One entry of the local player's friends list as the friend-request flow reads it.
struct DialogFriendEntry {
  std::string FriendPlayFabId;
  bool IsAccepted = false;
  bool IsRequestee = false;
};

// What the dialog manager needs from the player account and the backend; the account and
// backend layers fill it in (foundation cannot reach them).
class IDialogAccount {
public:
  virtual ~IDialogAccount() = default;
  virtual std::string LocalPlayFabId() const = 0;
  virtual std::vector<DialogFriendEntry> Friends() const = 0;
  // The local player's balance of an energy, by the energy type's member name.
  virtual int GetEnergyAmount(std::string_view energyTypeName) const = 0;
  // Sends a friend request: onSent on success, onFailed with the script's error code, or with
  // nullopt when the call itself failed (transport or backend). A call that failed may still be
  // re-sent by the backend's call tracking and then report onSent later.
  virtual void SendFriendRequest(const std::string& friendPlayFabId, std::function<void()> onSent,
                                 std::function<void(std::optional<int> errorCode)> onFailed) = 0;
};

} // namespace Marivel
