/*
 * Turns the account's friend records into entries and sorts them by request state. OfAccount feeds
 * the account's list to Of, which builds each entry with From and files it both in All and in the
 * list for its state. The copies share one avatar object, so an address set through one is seen by
 * the others.
 */
#include "multiplayer/friends/FriendEntry.h"

#include "backend/friends/FriendsListLoader.h"
#include "backend/user/PlayFabUserManager.h"
#include "engine/core/Debug.h"
#include "foundation/extensions/IgnoreCaseEqual.h"
#include "progression/account/PlayerAccount.h"
#include "progression/extensions/GenericCollectionExtensions.h"

#include <algorithm>

namespace Marivel {

using Assets::InternalAssets::Scripts::Common::Extensions::GenericCollectionExtensions;

std::optional<FriendEntry> FriendEntry::From(const FriendInfoModel& record,
                                             std::vector<std::shared_ptr<Character>> characters) {
  // Tags is tested first because front() on an empty vector is undefined.
  std::optional<PendingFriendRequest> request =
      record.Tags.empty() ? std::nullopt : PendingFriendRequest::FromTag(record.Tags.front());
  if (!request) {
    engine::Debug::LogWarning("The friend record of " + record.FriendPlayFabId +
                              " has no readable request tag; it is not listed");
    return std::nullopt;
  }
  FriendEntry entry;
  entry.FriendInfo = record;
  entry.Request = *request;
  // Must come before the move below, which empties `characters`.
  entry.BestCharacter = GenericCollectionExtensions::GetCharacterWithHighestPower(characters);
  entry.Characters = std::move(characters);
  return entry;
}

// Const because only the shared avatar changes, not the entry. The address is stored before the
// signal, so listeners read the new one.
void FriendEntry::SetAvatarAddressable(const std::string& address) const {
  avatar->address = address;
  avatar->changed.Invoke();
}

// Without an account the result is four empty lists.
FriendsByState FriendsByState::OfAccount() {
  const auto account = PlayFabUserManager::Account();
  return Of(account != nullptr ? account->Friends : std::vector<FriendInfoModel>{});
}

FriendsByState FriendsByState::Of(const std::vector<FriendInfoModel>& friends) {
  FriendsByState lists;
  for (const FriendInfoModel& record : friends) {
    auto entry = FriendEntry::From(record, FriendsListLoader::FriendCharacters(record.FriendPlayFabId));
    if (!entry) {
      continue;
    }
    switch (entry->State()) {
    case FriendState::Friend: lists.Accepted.push_back(*entry); break;
    case FriendState::RequestSent: lists.Sent.push_back(*entry); break;
    case FriendState::RequestReceived: lists.Received.push_back(*entry); break;
    }
    // Moved only after the switch has made its copy; the other way round the state list would
    // receive a moved-from entry.
    lists.All.push_back(std::move(*entry));
  }
  return lists;
}

const std::vector<FriendEntry>& FriendsByState::In(FriendState state) const {
  switch (state) {
  case FriendState::Friend: return Accepted;
  case FriendState::RequestSent: return Sent;
  case FriendState::RequestReceived: break;
  }
  return Received;
}

// Ignores letter case and returns the first match. The pointer leads into All, so it is valid only
// while this object lives and All is unchanged.
const FriendEntry* FriendsByState::Find(const std::string& id) const {
  const auto found =
      std::find_if(All.begin(), All.end(), [&](const FriendEntry& entry) { return IgnoreCaseEqual{}(entry.Id(), id); });
  return found != All.end() ? &*found : nullptr;
}

} // namespace Marivel
