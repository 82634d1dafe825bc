#pragma once

#include "backend/leaderboards/LeaderboardPrizesModel.h"
#include "backend/leaderboards/PlayFabLeaderboard.h"
#include "platform/playfab/client/IPlayFabClient.h"

#include <functional>
#include <optional>
#include <string>

namespace Marivel {

// The multiplayer ranking on the backend: the player's statistic, leaderboard pages, a player's
// score, position and presence, and the prize tables of the title data. Every request is tracked
// by PlayFabCallManager with a replay of the same operation; a replay carries no failure callback.
// An empty player id means the local player. Main thread only.
class PlayFabLeaderboardManager {
public:
  using Error = platform::playfab::PlayFabError;
  using Failure = std::function<void(const Error&)>;
  using LeaderboardCallback = std::function<void(const platform::playfab::GetLeaderboardResult&)>;

  PlayFabLeaderboardManager() = delete;

  static constexpr int PAGE_SIZE = 20;

  // Sets the local player's value; the callback may be null.
  static void SetLeaderboardValue(PlayFabLeaderboard leaderboard, int value, std::function<void()> callback);
  // PAGE_SIZE entries from `startPosition` (0-based), with display names and avatars.
  static void GetLeaderboard(int startPosition, PlayFabLeaderboard leaderboard, LeaderboardCallback successCallback,
                             Failure failureCallback);
  static void GetLeaderboardAroundPlayer(PlayFabLeaderboard leaderboard, std::string playFabId, int maxResultsCount,
                                         LeaderboardCallback successCallback, Failure failureCallback);
  // The player's value, 0 when the player has none. A failure is logged and does not call back.
  static void GetLeaderboardScoreForPlayer(PlayFabLeaderboard leaderboard, std::function<void(int)> callback,
                                           std::string playfabId);
  // The player's 0-based position, or nothing when the player has no value (the caller always
  // hears back on success). A failure is logged and does not call back.
  static void GetPositionOnLeaderboard(PlayFabLeaderboard leaderboard, std::string playFabId,
                                       std::function<void(std::optional<int>)> callback);
  // Whether the given player has a value on the leaderboard.
  static void CheckIfPresentOnLeaderboard(PlayFabLeaderboard leaderboard, std::function<void(bool)> callback,
                                          std::string playFabId);
  // The prize table of the title data; an unreadable table is logged and does not call back.
  static void GetLeaderboardPrizeTable(PlayFabLeaderboardPrizes leaderboardPrizes,
                                       std::function<void(const LeaderboardPrizesModel&)> callback);

  static void UpdateLeaderboardResult();
  static void UpdateLeaderboardError(const Error& error);

  // The local player's backend id: the account's, else the logged-in client's; empty when neither.
  static std::string LocalPlayFabId();
};

} // namespace Marivel
