/*
 * Reads the dancers of all friends in parallel and publishes the result only when each read has
 * succeeded. Load gives its callbacks one shared Refresh, which gathers friends and dancers and
 * counts answers; Store then replaces the static dancer map and the account's list together. The
 * first failure closes that Refresh, so partial results are never published. When refreshes
 * overlap, the one that completes last wins.
 */
#include "backend/friends/FriendsListLoader.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/requests/CustomPlayFabLogger.h"
#include "backend/user/PlayFabUserManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Invoke.h"
#include "engine/core/StaticResets.h"
#include "progression/account/PlayerAccount.h"

#include <map>
#include <nlohmann/json.hpp>

namespace Marivel {
namespace {

using FriendCharactersMap = std::map<std::string, std::vector<std::shared_ptr<Character>>>;

FriendCharactersMap& Stored() {
  static FriendCharactersMap characters;
  return characters;
}

// Clears the dancers on a static reset, so they do not carry over.
const bool registered = engine::StaticResets::Register("FriendsListLoader", [] { Stored().clear(); });

// One refresh in flight; overlapping refreshes each build their own list.
struct Refresh {
  std::size_t toLoad = 0;
  std::size_t loaded = 0;
  bool failed = false;
  std::vector<FriendInfoModel> friends;
  FriendCharactersMap characters;
  std::function<void()> callback;
};

// The dancers are replaced before SetFriends, so code reacting to the new list already finds them.
// Without an account the dancers are still stored and the callback still runs.
void Store(const Refresh& refresh) {
  Stored() = refresh.characters;
  if (auto account = PlayFabUserManager::Account()) {
    account->SetFriends(refresh.friends);
  }
  if (refresh.callback) {
    engine::SafeInvoke("RefreshFriendsList callback", refresh.callback);
  }
}

} // namespace

bool FriendsListLoader::IsAccepted(const platform::playfab::FriendInfo& record) {
  if (record.Tags.empty()) {
    return false;
  }
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so counts as not accepted.
  const auto tag = nlohmann::json::parse(record.Tags.front(), nullptr, false);
  if (!tag.is_object()) {
    return false;
  }
  const auto accepted = tag.find("IsAccepted");
  // The type is checked first because get<bool> throws on other types. {"IsAccepted": true} is
  // accepted; {"IsAccepted": "true"} is not.
  return accepted != tag.end() && accepted->is_boolean() && accepted->get<bool>();
}

std::vector<std::shared_ptr<Character>> FriendsListLoader::FriendCharacters(const std::string& friendPlayFabId) {
  const auto found = Stored().find(friendPlayFabId);
  return found != Stored().end() ? found->second : std::vector<std::shared_ptr<Character>>{};
}

void FriendsListLoader::Load(const std::vector<platform::playfab::FriendInfo>& friends, std::function<void()> callback,
                             Failure onFailure) {
  auto refresh = std::make_shared<Refresh>();
  // Set to the full count before the first request, so an early answer cannot complete the
  // refresh.
  refresh->toLoad = friends.size();
  refresh->callback = std::move(callback);
  // With no requests there would be no answer to trigger Store.
  if (friends.empty()) {
    Store(*refresh);
    return;
  }
  for (const auto& record : friends) {
    const std::string friendId = record.FriendPlayFabId;
    const bool accepted = IsAccepted(record);
    PlayFabCloudScriptManager::GetAllPlayerCharacters(
        friendId,
        [refresh, friendId, accepted, name = record.TitleDisplayName,
         tags = record.Tags](const std::vector<Social::SaveData::CharacterSaveData>& saved) {
          if (refresh->failed) {
            return;
          }
          // Creates the entry even when the friend has no saved dancers.
          auto& dancers = refresh->characters[friendId];
          for (const auto& data : saved) {
            dancers.push_back(std::make_shared<Character>(data));
          }
          refresh->friends.push_back(FriendInfoModel{friendId, accepted, name, tags});
          // With three friends, the third success makes loaded 3 and stores the lists.
          if (++refresh->loaded == refresh->toLoad) {
            Store(*refresh);
          }
        },
        [refresh, friendId, onFailure](const platform::playfab::PlayFabError& error) {
          // Several reads can fail, but just the first is logged and reported.
          if (refresh->failed) {
            return;
          }
          refresh->failed = true;
          CustomPlayFabLogger::LogError(
              "The dancers of friend " + friendId + " could not be read; the friends list stays.", error);
          if (onFailure) {
            engine::SafeInvoke("RefreshFriendsList failure", onFailure, error);
          }
        });
  }
}

} // namespace Marivel
