#pragma once

#include "platform/playfab/client/IPlayFabBackend.h"
#include "platform/playfab/local/CloudScriptContext.h"
#include "platform/playfab/local/LocalServerSettings.h"
#include "platform/playfab/local/SqliteDatabase.h"
#include "platform/push/PushMessage.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::playfab {

// The backend in the same process: many players in one SQLite database, seeded on first use.
// Each request runs as one transaction (a refusal changes nothing) under one lock, so calls from
// several threads are safe. Answers go out through the main-thread queue on a later frame.
class LocalServer final : public IPlayFabBackend {
public:
  explicit LocalServer(LocalServerSettings settings);

  void Send(BackendRequest request, std::function<void(BackendAnswer)> deliver) override;
  // The same work without the delivery: answers at once, on the calling thread.
  BackendAnswer Handle(const BackendRequest& request);

  bool IsReady() const { return startupProblem.empty(); }
  // Why the server cannot serve (a database that cannot be opened, written or seeded); every
  // request is answered with it. Empty when ready.
  const std::string& StartupProblem() const { return startupProblem; }

  // Keeps a reward for a player until collected (prizes and compensations given outside the
  // game); `source` is a reward source number 0..7. False for an unknown player or a bad reward.
  bool AddPendingReward(const std::string& playerId, const std::string& id, int amount, int source);

  // Fault switches for tests: the next `count` calls fail with no service (HTTP 400, 1123) and
  // change nothing; answers arrive `frames` frames and at least `delay` later than usual.
  void FailNextCalls(int count);
  void SetAnswerDelayFrames(int frames);
  void SetAnswerDelay(std::chrono::milliseconds delay);
  // For a game whose clock runs faster than the server's (a headless run dancing as fast as the
  // machine allows): the minimum time between completions cannot be checked there.
  void SetDanceTimeCheck(DanceTimeCheck check);

private:
  using Handler = BackendAnswer (LocalServer::*)(const std::string& playerId, const nlohmann::json& body);

  std::int64_t Now() const;
  std::string RandomHex(int digits);

  BackendAnswer Login(const std::string& kind, const std::string& loginId, bool createAccount,
                      const nlohmann::json& infoParameters);
  nlohmann::json CombinedInfo(const std::string& playerId, const nlohmann::json& parameters);
  std::optional<std::string> SessionPlayer(const std::string& ticket);

  BackendAnswer LoginWithCustomID(const std::string&, const nlohmann::json& body);
  BackendAnswer LoginWithAndroidDeviceID(const std::string&, const nlohmann::json& body);
  BackendAnswer LoginWithIOSDeviceID(const std::string&, const nlohmann::json& body);
  BackendAnswer LoginWithGoogleAccount(const std::string&, const nlohmann::json& body);
  BackendAnswer LinkAndroidDeviceID(const std::string& playerId, const nlohmann::json& body);
  BackendAnswer LinkGoogleAccount(const std::string& playerId, const nlohmann::json& body);
  BackendAnswer UnlinkGoogleAccount(const std::string& playerId, const nlohmann::json& body);
  BackendAnswer GetAccountInfo(const std::string& playerId, const nlohmann::json& body);
  BackendAnswer UpdateUserTitleDisplayName(const std::string& playerId, const nlohmann::json& body);
  BackendAnswer UpdateAvatarUrl(const std::string& playerId, const nlohmann::json& body);
  BackendAnswer GetUserData(const std::string& playerId, const nlohmann::json& body);
  BackendAnswer GetUserReadOnlyData(const std::string& playerId, const nlohmann::json& body);
  BackendAnswer ReadUserData(const std::string& playerId, const nlohmann::json& body, bool readOnly);
  BackendAnswer UpdateUserData(const std::string& playerId, const nlohmann::json& body);
  BackendAnswer GetTitleData(const std::string& playerId, const nlohmann::json& body);
  BackendAnswer GetTime(const std::string& playerId, const nlohmann::json& body);
  BackendAnswer GetCatalogItems(const std::string& playerId, const nlohmann::json& body);
  BackendAnswer GetStoreItems(const std::string& playerId, const nlohmann::json& body);
  BackendAnswer PurchaseItem(const std::string& playerId, const nlohmann::json& body);
  BackendAnswer GetUserInventory(const std::string& playerId, const nlohmann::json& body);
  BackendAnswer ValidateGooglePlayPurchase(const std::string& playerId, const nlohmann::json& body);
  BackendAnswer GetFriendsList(const std::string& playerId, const nlohmann::json& body);
  BackendAnswer UpdatePlayerStatistics(const std::string& playerId, const nlohmann::json& body);
  BackendAnswer GetPlayerStatistics(const std::string& playerId, const nlohmann::json& body);
  BackendAnswer GetLeaderboard(const std::string& playerId, const nlohmann::json& body);
  BackendAnswer GetLeaderboardAroundPlayer(const std::string& playerId, const nlohmann::json& body);
  BackendAnswer RegisterPushToken(const std::string& playerId, const nlohmann::json& body);
  BackendAnswer ExecuteCloudScript(const std::string& playerId, const nlohmann::json& body);

  LocalServerSettings settings;
  SqliteDatabase db;
  std::mutex mutex;
  std::mt19937 random;
  std::unordered_map<std::string, std::string> sessions; // ticket -> player id
  std::unordered_map<std::string, Handler> handlers;
  CloudScriptTable functions;
  std::string startupProblem;
  // Push messages of the request in progress, sent once it is saved.
  std::vector<std::pair<std::string, push::PushMessage>> pushOutbox;
  int failNext = 0;
  int delayFrames = 0;
  std::chrono::milliseconds delay{0};
};

} // namespace platform::playfab
