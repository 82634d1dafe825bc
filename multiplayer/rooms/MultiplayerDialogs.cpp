/*
 * Keeps three replaceable callbacks in one static store and runs the matching one when a dialog is
 * requested. An empty slot results in a logged warning instead of a call, since invoking an empty
 * std::function would throw.
 */
#include "multiplayer/rooms/MultiplayerDialogs.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"

#include <utility>

namespace Marivel::Multiplayer {

namespace {

struct Openers {
  std::function<void()> rewards;
  std::function<void()> leaderboard;
  std::function<void()> friendsList;
};

// The function-local static is built on first use, so it is ready whichever static initializer
// asks for it first.
Openers& Slots() {
  static Openers openers;
  return openers;
}

// The reset empties all three slots, after which the openers must be set again before a request
// opens anything.
const bool registered = engine::StaticResets::Register("MultiplayerDialogs", [] { Slots() = {}; });

void Open(const std::function<void()>& opener, const char* name) {
  if (opener) {
    opener();
  } else {
    engine::Debug::LogWarning(std::string("MultiplayerDialogs: the ") + name + " dialog is not built yet");
  }
}

} // namespace

void MultiplayerDialogs::SetOpeners(std::function<void()> rewards, std::function<void()> leaderboard) {
  Slots().rewards = std::move(rewards);
  Slots().leaderboard = std::move(leaderboard);
}

void MultiplayerDialogs::SetFriendsListOpener(std::function<void()> friendsList) {
  Slots().friendsList = std::move(friendsList);
}

void MultiplayerDialogs::OpenFriendsList() { Open(Slots().friendsList, "friends list"); }
void MultiplayerDialogs::OpenRewards() { Open(Slots().rewards, "rewards"); }
void MultiplayerDialogs::OpenLeaderboard() { Open(Slots().leaderboard, "leaderboard"); }

} // namespace Marivel::Multiplayer
