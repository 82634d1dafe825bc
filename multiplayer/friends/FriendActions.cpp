/*
 * Guards and sends the player's actions on friend list entries. Each action first asks Holds
 * whether the entry is in the required state, then starts a cloud script call with its callbacks.
 * A return of true means only that the call was started; the outcome arrives through `done` or
 * `failed`. On false neither callback runs.
 */
#include "multiplayer/friends/FriendActions.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Invoke.h"
#include "multiplayer/friends/FriendEntry.h"

namespace Marivel {

namespace {

bool Holds(const std::string& friendId, FriendState state, const char* action) {
  // The lists are rebuilt from the account on each call. They need a named local, because Find
  // returns a pointer into them.
  const FriendsByState lists = FriendsByState::OfAccount();
  const FriendEntry* entry = lists.Find(friendId);
  if (entry == nullptr || entry->State() != state) {
    engine::Debug::LogWarning(std::string("FriendActions: ") + action + " refused, " + friendId +
                              " is not an entry of the player's friend list in that state");
    return false;
  }
  return true;
}

// Wraps the caller's callback so that each failure is logged with its action name first. An empty
// `failed` is allowed.
PlayFabCloudScriptManager::Failure OnFailure(const char* action, FriendActions::Done failed) {
  return [action, failed](const PlayFabCloudScriptManager::Error&) {
    engine::Debug::LogWarning(std::string("FriendActions: ") + action + " failed");
    if (failed) {
      engine::SafeInvoke("friend action failure", failed);
    }
  };
}

} // namespace

bool FriendActions::Accept(const std::string& friendId, Done done, Done failed) {
  if (!Holds(friendId, FriendState::RequestReceived, "accept")) {
    return false;
  }
  PlayFabCloudScriptManager::AcceptFriendRequest(friendId, std::move(done), OnFailure("accept", std::move(failed)));
  return true;
}

bool FriendActions::Reject(const std::string& friendId, Done done, Done failed) {
  if (!Holds(friendId, FriendState::RequestReceived, "reject")) {
    return false;
  }
  PlayFabCloudScriptManager::RejectFriendRequest(friendId, std::move(done), OnFailure("reject", std::move(failed)));
  return true;
}

bool FriendActions::Remove(const std::string& friendId, Done done, Done failed) {
  if (!Holds(friendId, FriendState::Friend, "remove")) {
    return false;
  }
  // The same backend call as Reject; only the required state and the logged name differ.
  PlayFabCloudScriptManager::RejectFriendRequest(friendId, std::move(done), OnFailure("remove", std::move(failed)));
  return true;
}

bool FriendActions::Invite(const std::string& friendId, const std::string& room, Done done, Done failed) {
  // An empty room is refused first, before the friend list is looked up.
  if (room.empty() || !Holds(friendId, FriendState::Friend, "invite")) {
    return false;
  }
  engine::Debug::Log("Friend " + friendId + " was invited to the room");
  PlayFabCloudScriptManager::SendInviteRequest(
      friendId, room,
      [done] {
        engine::Debug::Log("Request was sent");
        if (done) {
          engine::SafeInvoke("invite callback", done);
        }
      },
      OnFailure("invite", std::move(failed)));
  return true;
}

} // namespace Marivel
