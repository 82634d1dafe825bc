#pragma once

#include "platform/playfab/client/IPlayFabClient.h"
#include "progression/account/FriendInfoModel.h"
#include "progression/dancers/Character.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Marivel {

// Turns the backend's friend list into the account's friends: every friend's saved dancers are
// read at once ("getAllPlayerCharacters"), and when the last answer is in, the friends are stored
// with PlayerAccount::SetFriends in the order the answers came. No friends: stored empty at once.
// When the dancers of one friend cannot be read, the refresh ends there: it is logged, the account
// keeps its previous list, and onFailure answers (a lost connection is replayed instead).
class FriendsListLoader {
public:
  using Failure = std::function<void(const platform::playfab::PlayFabError&)>;

  FriendsListLoader() = delete;

  static void Load(const std::vector<platform::playfab::FriendInfo>& friends, std::function<void()> callback,
                   Failure onFailure);

  // The friendship state read from a record's first tag ({"IsAccepted": ...}); not accepted
  // when there is no tag or it cannot be read.
  static bool IsAccepted(const platform::playfab::FriendInfo& record);

  // The dancers built from each friend's saved records, by friend id, as the last refresh read
  // them (the account's friend record carries only the id and the state).
  static std::vector<std::shared_ptr<Character>> FriendCharacters(const std::string& friendPlayFabId);
};

} // namespace Marivel
