#pragma once

#include <functional>

namespace Marivel::Multiplayer {

// The multiplayer leaderboard, prize and friends dialogs as the room screens open them. They belong
// to other screens; the game composition fills the openers, and until it does a press logs and
// the screen stays as it is.
class MultiplayerDialogs {
public:
  MultiplayerDialogs() = delete;

  static void SetOpeners(std::function<void()> rewards, std::function<void()> leaderboard);
  static void OpenRewards();
  static void OpenLeaderboard();
  // The friends list belongs to the friends screens, filled the same way.
  static void SetFriendsListOpener(std::function<void()> friendsList);
  static void OpenFriendsList();
};

} // namespace Marivel::Multiplayer
