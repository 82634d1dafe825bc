/*
 * Turns leaderboard operations into PlayFab client requests and hands the results to callbacks.
 * Most go through TrackedSend, which gets the request, the success handler, a replay and a failure
 * text; the request around a player with a failure callback is sent and registered by hand. Score,
 * position and presence share one single-entry request and differ in what they read from the
 * entry. An empty player id is resolved when a request is built, while replays keep the id as the
 * caller gave it. No state is held between calls.
 */
#include "backend/leaderboards/PlayFabLeaderboardManager.h"

#include "backend/requests/CustomPlayFabLogger.h"
#include "backend/requests/PlayFabApi.h"
#include "backend/user/TrackedSend.h"
#include "engine/core/Invoke.h"
#include "backend/user/PlayFabUserManager.h"
#include "progression/account/PlayerAccount.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/serialization/JsonSerializer.h"

#include <utility>

namespace Marivel {

namespace {

using namespace platform::playfab;
using Manager = PlayFabLeaderboardManager;

// The enumerator's own spelling is what goes to the backend, so renaming Multiplayer would ask for
// a different statistic.
std::string StatisticName(PlayFabLeaderboard leaderboard) { return std::string(Common::EnumName(leaderboard)); }

// A non-empty id passes through unchanged. The result can still be empty, when neither the account
// nor the client knows an id.
std::string OrLocal(std::string playFabId) { return playFabId.empty() ? Manager::LocalPlayFabId() : playFabId; }

PlayerProfileViewConstraints NameAndAvatar() { return PlayerProfileViewConstraints{true, true}; }

// One entry around the player: the one request behind the score, the position and the presence.
template <typename OnResult>
void AroundPlayerOne(PlayFabLeaderboard leaderboard, const std::string& playFabId, OnResult onResult,
                     std::function<void(const PlayFabError&)> onFailure, std::function<void()> replay,
                     std::string failureText) {
  // No profile constraints are set here, because the three callers read just the id, value and
  // position of an entry.
  GetLeaderboardAroundPlayerRequest request;
  request.StatisticName = StatisticName(leaderboard);
  request.PlayFabId = playFabId;
  // One entry is enough: the request is centred on the player, and the callers still compare the
  // entry's id before they use it.
  request.MaxResultsCount = 1;
  TrackedSend<GetLeaderboardAroundPlayerRequest, GetLeaderboardResult>(
      &IPlayFabClient::GetLeaderboardAroundPlayer, std::move(request),
      std::function<void(const GetLeaderboardResult&)>(std::move(onResult)), std::move(onFailure), std::move(replay),
      std::move(failureText));
}

} // namespace

// The account's id wins when it is not empty. An account that exists but has no id yet falls
// through to the client, and HasClient is asked before Client is used.
std::string Manager::LocalPlayFabId() {
  if (const auto account = PlayFabUserManager::Account(); account != nullptr && !account->PlayFabId().empty()) {
    return account->PlayFabId();
  }
  return PlayFabApi::HasClient() ? PlayFabApi::Client()->LoggedInPlayFabId() : std::string();
}

// Sends a single name and value pair. The replay captures the same value and callback, so a
// repeated request writes the same number and the caller still hears of its success.
void Manager::SetLeaderboardValue(PlayFabLeaderboard leaderboard, int value, std::function<void()> callback) {
  UpdatePlayerStatisticsRequest request;
  request.Statistics.push_back({StatisticName(leaderboard), value});
  TrackedSend<UpdatePlayerStatisticsRequest, EmptyResult>(
      &IPlayFabClient::UpdatePlayerStatistics, std::move(request),
      [callback](const EmptyResult&) {
        // The success is logged before the caller is told, so the log line precedes whatever the
        // callback does.
        UpdateLeaderboardResult();
        if (callback) engine::SafeInvoke("SetLeaderboardValue callback", callback);
      },
      nullptr, [leaderboard, value, callback] { SetLeaderboardValue(leaderboard, value, callback); },
      "Failed to update leaderboard.");
}

void Manager::UpdateLeaderboardResult() { CustomPlayFabLogger::Log("Leaderboard successfully updated"); }

void Manager::UpdateLeaderboardError(const Error& error) {
  CustomPlayFabLogger::LogError("Failed to update leaderboard.", error);
}

// Reads one page. With PAGE_SIZE 20, a start of 40 asks for positions 40 to 59, so the next page
// starts at 60. The page may hold fewer entries than asked for, so callers go by the size of the
// result.
void Manager::GetLeaderboard(int startPosition, PlayFabLeaderboard leaderboard, LeaderboardCallback successCallback,
                             Failure failureCallback) {
  GetLeaderboardRequest request;
  request.StatisticName = StatisticName(leaderboard);
  request.StartPosition = startPosition;
  request.MaxResultsCount = PAGE_SIZE;
  request.ProfileConstraints = NameAndAvatar();
  TrackedSend<GetLeaderboardRequest, GetLeaderboardResult>(
      &IPlayFabClient::GetLeaderboard, std::move(request),
      [successCallback](const GetLeaderboardResult& result) {
        if (successCallback) engine::SafeInvoke("GetLeaderboard callback", successCallback, result);
      },
      failureCallback,
      [startPosition, leaderboard, successCallback] {
        // The replay keeps the success callback and passes null for the failure, so a caller's
        // failure handler is not run by the repeated request.
        GetLeaderboard(startPosition, leaderboard, successCallback, nullptr);
      },
      "GetLeaderboard method failed.");
}

// Does by hand what TrackedSend does for the other operations: it checks for a client, ties the
// request to an identity and registers the handle with its replay.
void Manager::GetLeaderboardAroundPlayer(PlayFabLeaderboard leaderboard, std::string playFabId, int maxResultsCount,
                                         LeaderboardCallback successCallback, Failure failureCallback) {
  // Without a client there is no handle to register, so the caller gets a ConnectionError at once,
  // inside this call, and no replay is stored.
  if (!PlayFabApi::HasClient()) {
    CustomPlayFabLogger::LogError("No backend client; GetLeaderboardAroundPlayer is not sent");
    if (failureCallback) {
      engine::SafeInvoke("GetLeaderboardAroundPlayer failure", failureCallback,
                         PlayFabError::Make(PlayFabErrorCode::ConnectionError, "No backend client is set"));
    }
    return;
  }
  GetLeaderboardAroundPlayerRequest request;
  request.StatisticName = StatisticName(leaderboard);
  // The resolved id goes into the request alone. The replay below captures the original argument,
  // so an empty id is looked up again and follows the player who is local at that time.
  request.PlayFabId = OrLocal(playFabId);
  request.MaxResultsCount = maxResultsCount;
  request.ProfileConstraints = NameAndAvatar();
  // This one hands its failure to the caller unlogged.
  auto identity = RequestIdentity::Make();
  // The identity exists before the request because the failure handler captures it; the handle it
  // needs is known only once this call returns.
  auto handle = PlayFabApi::Client()->GetLeaderboardAroundPlayer(
      std::move(request),
      [successCallback](const GetLeaderboardResult& result) {
        if (successCallback) engine::SafeInvoke("GetLeaderboardAroundPlayer callback", successCallback, result);
      },
      [identity, failureCallback](const PlayFabError& error) {
        // A failure that will be replayed is kept from the caller, who would otherwise be told of
        // a failure and later of a success for the same request.
        if (failureCallback && !identity->WillBeReplayed()) {
          engine::SafeInvoke("GetLeaderboardAroundPlayer failure", failureCallback, error);
        }
      });
  // The identity is given its handle before the call is registered, so the two refer to the same
  // request.
  identity->Set(handle);
  PlayFabCallManager::Call(handle, [leaderboard, playFabId, maxResultsCount, successCallback] {
    GetLeaderboardAroundPlayer(leaderboard, playFabId, maxResultsCount, successCallback, nullptr);
  });
}

// Looks for the player's own entry in the answer and passes on its value. An entry with the id and
// a StatValue of 1500 gives 1500.
void Manager::GetLeaderboardScoreForPlayer(PlayFabLeaderboard leaderboard, std::function<void(int)> callback,
                                           std::string playfabId) {
  // Resolved once, so the request, the comparison in the handler and the failure text speak of the
  // same player even if the local player changes meanwhile.
  const std::string id = OrLocal(playfabId);
  AroundPlayerOne(
      leaderboard, id,
      [id, callback](const GetLeaderboardResult& result) {
        // Stays 0 when no entry matches, so a caller cannot tell a missing entry from a stored
        // value of 0.
        int score = 0;
        for (const auto& entry : result.Leaderboard) {
          if (entry.PlayFabId == id) {
            score = entry.StatValue;
            break;
          }
        }
        if (callback) engine::SafeInvoke("GetLeaderboardScoreForPlayer callback", callback, score);
      },
      nullptr, [leaderboard, callback, playfabId] { GetLeaderboardScoreForPlayer(leaderboard, callback, playfabId); },
      "Failed to get score of player " + id + " for the leaderboard " + StatisticName(leaderboard) + ".");
}

// Works like the score lookup, but answers with an optional: position 0 is the top place, so it
// could not also stand for an absent player.
void Manager::GetPositionOnLeaderboard(PlayFabLeaderboard leaderboard, std::string playFabId,
                                       std::function<void(std::optional<int>)> callback) {
  const std::string id = OrLocal(playFabId);
  AroundPlayerOne(
      leaderboard, id,
      [id, callback](const GetLeaderboardResult& result) {
        std::optional<int> position;
        for (const auto& entry : result.Leaderboard) {
          if (StringExtensions::EqualsIgnoreCase(entry.PlayFabId, id)) {
            position = entry.Position;
            break;
          }
        }
        // An absent player still gets an answer, so a chain waiting on it goes on.
        if (callback) engine::SafeInvoke("GetPositionOnLeaderboard callback", callback, position);
      },
      nullptr, [leaderboard, playFabId, callback] { GetPositionOnLeaderboard(leaderboard, playFabId, callback); },
      "Failed to get position of player " + id + " on the leaderboard " + StatisticName(leaderboard) + ".");
}

// Presence means that an entry with the player's id came back; the value and position of the entry
// play no part.
void Manager::CheckIfPresentOnLeaderboard(PlayFabLeaderboard leaderboard, std::function<void(bool)> callback,
                                          std::string playFabId) {
  const std::string id = OrLocal(playFabId);
  CustomPlayFabLogger::Log("Check if " + id + " present on " + StatisticName(leaderboard));
  // Asked by the player's own id, so another player's presence is that player's, not ours.
  AroundPlayerOne(
      leaderboard, id,
      [id, callback](const GetLeaderboardResult& result) {
        // Starts false, so an empty answer reports the player as absent.
        bool present = false;
        for (const auto& entry : result.Leaderboard) {
          present = present || StringExtensions::EqualsIgnoreCase(entry.PlayFabId, id);
        }
        if (callback) engine::SafeInvoke("CheckIfPresentOnLeaderboard callback", callback, present);
      },
      nullptr, [leaderboard, callback, playFabId] { CheckIfPresentOnLeaderboard(leaderboard, callback, playFabId); },
      "CheckIfPresentOnLeaderboard: ");
}

// Fetches one title-data key and parses its text. The callback runs only with a parsed table; a
// missing key or a failed request leaves the caller without an answer.
void Manager::GetLeaderboardPrizeTable(PlayFabLeaderboardPrizes leaderboardPrizes,
                                       std::function<void(const LeaderboardPrizesModel&)> callback) {
  const std::string key(Common::EnumName(leaderboardPrizes));
  // Shared by the missing-key log and TrackedSend, so both kinds of failure read alike.
  const std::string failureText = "Failed to get prize table for " + key + " leaderboard.";
  TrackedSend<GetTitleDataRequest, GetTitleDataResult>(
      &IPlayFabClient::GetTitleData, GetTitleDataRequest{{key}},
      [key, callback, failureText](const GetTitleDataResult& result) {
        // The answer is a map, and success of the request does not prove the key is in it.
        const auto found = result.Data.find(key);
        if (found == result.Data.end()) {
          CustomPlayFabLogger::LogError(failureText + " The title data has no " + key);
          return;
        }
        // An unreadable table throws JsonException: TrackedSend logs it with the failure text.
        const auto table = Common::Serialization::JsonSerializer::Deserialize<LeaderboardPrizesModel>(found->second);
        if (callback) engine::SafeInvoke("GetLeaderboardPrizeTable callback", callback, table);
      },
      nullptr, [leaderboardPrizes, callback] { GetLeaderboardPrizeTable(leaderboardPrizes, callback); }, failureText);
}

} // namespace Marivel
