#pragma once

#include <string>

namespace Marivel {

// What the account reads of one friend: the friend's backend id and whether the request was
// accepted. The friends screens keep the rest.
struct FriendInfoModel {
  std::string FriendPlayFabId;
  bool IsAccepted = false;

  // "FriendPlayFabId: {0}, IsAccepted: {1}"
  std::string ToString() const {
    return "FriendPlayFabId: " + FriendPlayFabId + ", IsAccepted: " + (IsAccepted ? "True" : "False");
  }
};

} // namespace Marivel
