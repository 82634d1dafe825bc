/*
 * Defines plain request and result structs, each followed by a macro that generates its JSON
 * conversions. Member names double as JSON keys, so renaming a member changes the wire format, and
 * a new member stays off the wire until it is added to the macro's list. The WITH_DEFAULT form
 * fills a missing key from a default-constructed struct, which makes the initialisers below part
 * of the reading rules.
 */
#pragma once

// Wire records of statistics, leaderboards and friends.

#include "platform/playfab/client/AccountModels.h"
#include "platform/playfab/client/JsonOptional.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace platform::playfab {

// Both flags start false and a missing key reads as false, so each profile field has to be asked
// for by name.
struct PlayerProfileViewConstraints {
  bool ShowDisplayName = false;
  bool ShowAvatarUrl = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerProfileViewConstraints, ShowDisplayName, ShowAvatarUrl)

struct StatisticUpdate {
  std::string StatisticName;
  int Value = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StatisticUpdate, StatisticName, Value)

struct StatisticValue {
  std::string StatisticName;
  int Value = 0;
  unsigned Version = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StatisticValue, StatisticName, Value, Version)

struct UpdatePlayerStatisticsRequest {
  std::vector<StatisticUpdate> Statistics;
};
// The vector is converted element by element through StatisticUpdate's own conversions, so keep
// that struct and its macro above this one.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UpdatePlayerStatisticsRequest, Statistics)

struct GetPlayerStatisticsRequest {
  std::vector<std::string> StatisticNames; // empty: every statistic
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetPlayerStatisticsRequest, StatisticNames)

struct GetPlayerStatisticsResult {
  std::vector<StatisticValue> Statistics;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetPlayerStatisticsResult, Statistics)

struct PlayerLeaderboardEntry {
  std::string PlayFabId;
  std::string DisplayName;
  int Position = 0; // from 0
  int StatValue = 0;
  // Unset says that no profile came with the entry, which differs from a profile whose fields are
  // empty.
  std::optional<PlayerProfileModel> Profile;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerLeaderboardEntry, PlayFabId, DisplayName, Position, StatValue,
                                                Profile)

struct GetLeaderboardRequest {
  std::string StatisticName;
  // Positions count from 0, so the defaults describe entries 0 to 9; a second page of ten would
  // start at 10.
  int StartPosition = 0;
  int MaxResultsCount = 10;
  // Left unset, no constraints are stated at all, which a reader can tell apart from constraints
  // with both flags false.
  std::optional<PlayerProfileViewConstraints> ProfileConstraints;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetLeaderboardRequest, StatisticName, StartPosition, MaxResultsCount,
                                                ProfileConstraints)

struct GetLeaderboardAroundPlayerRequest {
  std::string StatisticName;
  std::string PlayFabId; // empty: the caller
  int MaxResultsCount = 10;
  std::optional<PlayerProfileViewConstraints> ProfileConstraints;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetLeaderboardAroundPlayerRequest, StatisticName, PlayFabId,
                                                MaxResultsCount, ProfileConstraints)

struct GetLeaderboardResult {
  std::vector<PlayerLeaderboardEntry> Leaderboard;
  unsigned Version = 0;
  // When the statistic resets next (UTC text); empty for a statistic that never resets.
  std::string NextReset;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetLeaderboardResult, Leaderboard, Version, NextReset)

struct FriendInfo {
  std::string FriendPlayFabId;
  std::string TitleDisplayName;
  std::optional<PlayerProfileModel> Profile;
  std::vector<std::string> Tags;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FriendInfo, FriendPlayFabId, TitleDisplayName, Profile, Tags)

struct GetFriendsListRequest {
  std::optional<PlayerProfileViewConstraints> ProfileConstraints;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetFriendsListRequest, ProfileConstraints)

struct GetFriendsListResult {
  // An empty list is a valid result, and a missing key reads the same way.
  std::vector<FriendInfo> Friends;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetFriendsListResult, Friends)

} // namespace platform::playfab
