#pragma once

#include <string>
#include <vector>

namespace Marivel {

// What the account reads of one friend: the friend's backend id, whether the request was
// accepted, and the backend record's display name and tags (tag 0 is the request and invite
// record the friends and invites screens read).
struct FriendInfoModel {
  std::string FriendPlayFabId;
  bool IsAccepted = false;
  std::string TitleDisplayName;
  std::vector<std::string> Tags;

  // "FriendPlayFabId: {0}, IsAccepted: {1}"
  std::string ToString() const {
    return "FriendPlayFabId: " + FriendPlayFabId + ", IsAccepted: " + (IsAccepted ? "True" : "False");
  }
};

} // namespace Marivel
