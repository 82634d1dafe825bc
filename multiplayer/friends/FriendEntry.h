#pragma once

#include "engine/core/Signal.h"
#include "multiplayer/friends/PendingFriendRequest.h"
#include "progression/account/FriendInfoModel.h"
#include "progression/dancers/Character.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Marivel {

// One entry of the player's friend list as the friends screens show it: the account's record, its
// first tag read as the request, the friend's dancers with the strongest of them, and the address
// of the friend's avatar icon once it is known. Copies of an entry share the avatar address and its
// event, so a row showing a copy hears when the dialog learns the address.
struct FriendEntry {
  FriendInfoModel FriendInfo;
  PendingFriendRequest Request;
  std::vector<std::shared_ptr<Character>> Characters;
  std::shared_ptr<Character> BestCharacter;

  const std::string& Id() const { return FriendInfo.FriendPlayFabId; }
  FriendState State() const { return Request.State(); }

  // Empty until set.
  const std::string& AvatarAddressable() const { return avatar->address; }
  // Stores the address and raises OnAvatarAddressableChangedEvent.
  void SetAvatarAddressable(const std::string& address) const;
  engine::Signal<>& OnAvatarAddressableChangedEvent() const { return avatar->changed; }

  // Nothing (logged) for a record whose first tag is missing or unreadable.
  static std::optional<FriendEntry> From(const FriendInfoModel& record,
                                         std::vector<std::shared_ptr<Character>> characters);

private:
  struct Avatar {
    std::string address;
    engine::Signal<> changed;
  };
  std::shared_ptr<Avatar> avatar = std::make_shared<Avatar>();
};

// The friend list split by state, each part in list order.
struct FriendsByState {
  std::vector<FriendEntry> All;
  std::vector<FriendEntry> Accepted;
  std::vector<FriendEntry> Sent;
  std::vector<FriendEntry> Received;

  // The account's friends with the dancers the last refresh read.
  static FriendsByState OfAccount();
  static FriendsByState Of(const std::vector<FriendInfoModel>& friends);
  const std::vector<FriendEntry>& In(FriendState state) const;
  // The entry of that backend id (any state), or null.
  const FriendEntry* Find(const std::string& id) const;
};

} // namespace Marivel
