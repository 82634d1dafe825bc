#pragma once

#include <functional>

namespace Marivel::Multiplayer {

// The multiplayer leaderboard and prize dialogs as the room screens open them. They belong to the
// leaderboard screens; the game composition fills the openers, and until it does a press logs and
// the screen stays as it is.
class MultiplayerDialogs {
public:
  MultiplayerDialogs() = delete;

  static void SetOpeners(std::function<void()> rewards, std::function<void()> leaderboard);
  static void OpenRewards();
  static void OpenLeaderboard();
};

} // namespace Marivel::Multiplayer
