/*
 * Plays the PlayFab backend inside the process, with a SQLite database in place of the service.
 * Send runs a request at once through Handle and only the delivery of the answer waits, on the
 * main thread queue. Handle takes the mutex, finds the handler by endpoint name, turns the session
 * ticket into a player id and wraps the call in one transaction that is committed only if the
 * answer has no error. Handlers can therefore write as they go and fail late. Game rules hang off
 * one endpoint, ExecuteCloudScript, which has its own table of functions by name.
 */
#include "platform/playfab/local/LocalServer.h"

#include "engine/core/Debug.h"
#include "engine/core/MainThreadQueue.h"
#include "platform/playfab/client/AccountModels.h"
#include "platform/playfab/client/CloudScriptModels.h"
#include "platform/playfab/client/PlayFabTime.h"
#include "platform/playfab/client/SocialModels.h"
#include "platform/playfab/local/ContentSeeder.h"
#include "platform/playfab/local/DebugRules.h"
#include "platform/playfab/local/DocumentRules.h"
#include "platform/playfab/local/FriendRules.h"
#include "platform/playfab/local/LevelingRules.h"
#include "platform/playfab/local/PendingRewardRules.h"
#include "platform/playfab/local/PlayerDocument.h"
#include "platform/playfab/local/RewardRules.h"
#include "platform/playfab/local/LevelRules.h"
#include "platform/playfab/local/ProgressRules.h"
#include "platform/playfab/local/QuestCounters.h"
#include "platform/playfab/local/PushRules.h"
#include "platform/playfab/local/SessionRules.h"

#include <algorithm>

namespace platform::playfab {

namespace {

BackendAnswer Ok(nlohmann::json result) { return BackendAnswer{std::move(result), std::nullopt}; }
// An answer made here is more than a message: Handle rolls the transaction back when it sees the
// Error, so returning Fail undoes what the handler has written.
BackendAnswer Fail(PlayFabErrorCode code, std::string message, int http = 400) {
  return BackendAnswer{nullptr, PlayFabError::Make(code, std::move(message), http)};
}

constexpr std::size_t MaxKeyLength = 64;
constexpr std::size_t MaxValueLength = 300 * 1024;
// Counts the keys written and the keys removed together.
constexpr std::size_t MaxKeysPerWrite = 20;

// Holds an answer back for the slow-answer switch: re-posted each frame until both the frame
// count and the wall-clock delay have passed.
void PostAnswer(int framesLeft, std::chrono::steady_clock::time_point due, std::function<void()> deliver) {
  // The lambda is mutable so that deliver can be moved on into the next post instead of being
  // copied each time.
  engine::MainThreadQueue::Post([framesLeft, due, deliver = std::move(deliver)]() mutable {
    // With 2 frames and no delay the first two runs re-post and the third delivers. If the time is
    // the longer wait, the count simply goes on below zero until the time is up.
    if (framesLeft > 0 || std::chrono::steady_clock::now() < due) {
      PostAnswer(framesLeft - 1, due, std::move(deliver));
      return;
    }
    deliver();
  });
}

} // namespace

// The database path is read from settings because settingsIn has been moved from by then. Members
// are initialised in the order of their declaration, so settings has to stay declared before db.
LocalServer::LocalServer(LocalServerSettings settingsIn) : settings(std::move(settingsIn)), db(settings.DatabasePath) {
  // A seed of 0 asks for a fresh random one; another value makes the rolls drawn from this
  // generator repeatable.
  random.seed(settings.RandomSeed != 0 ? settings.RandomSeed : std::random_device{}());
  // The steps build on one another, and the first that fails is kept as text. The constructor does
  // not throw: the object exists, and Handle answers requests with this problem instead of
  // touching the database.
  if (!db.IsOpen()) {
    startupProblem = "The server database " + settings.DatabasePath + " could not be opened";
  } else if (const auto problem = db.WriteProblem(); !problem.empty()) {
    // Nothing could be saved: every answer would be a result that is lost.
    startupProblem = "The server database " + settings.DatabasePath + " cannot be written: " + problem;
  } else if (!ContentSeeder::CreateSchema(db) || !ContentSeeder::SeedIfNew(db, settings.ContentDirectory)) {
    startupProblem = "The server database " + settings.DatabasePath + " could not be prepared";
  }
  if (!startupProblem.empty()) engine::Debug::LogError("[LocalServer] " + startupProblem);
  // Endpoint names as sent in BackendRequest. The prefix "LoginWith" has a meaning of its own:
  // Handle lets such endpoints through without a session ticket, so no other kind of endpoint may
  // start with it.
  handlers = {
      {"LoginWithCustomID", &LocalServer::LoginWithCustomID},
      {"LoginWithAndroidDeviceID", &LocalServer::LoginWithAndroidDeviceID},
      {"LoginWithIOSDeviceID", &LocalServer::LoginWithIOSDeviceID},
      {"LoginWithGoogleAccount", &LocalServer::LoginWithGoogleAccount},
      {"LinkAndroidDeviceID", &LocalServer::LinkAndroidDeviceID},
      {"LinkGoogleAccount", &LocalServer::LinkGoogleAccount},
      {"UnlinkGoogleAccount", &LocalServer::UnlinkGoogleAccount},
      {"GetAccountInfo", &LocalServer::GetAccountInfo},
      {"UpdateUserTitleDisplayName", &LocalServer::UpdateUserTitleDisplayName},
      {"UpdateAvatarUrl", &LocalServer::UpdateAvatarUrl},
      {"GetUserData", &LocalServer::GetUserData},
      {"GetUserReadOnlyData", &LocalServer::GetUserReadOnlyData},
      {"UpdateUserData", &LocalServer::UpdateUserData},
      {"GetTitleData", &LocalServer::GetTitleData},
      {"GetTime", &LocalServer::GetTime},
      {"GetCatalogItems", &LocalServer::GetCatalogItems},
      {"GetStoreItems", &LocalServer::GetStoreItems},
      {"PurchaseItem", &LocalServer::PurchaseItem},
      {"GetUserInventory", &LocalServer::GetUserInventory},
      {"ValidateGooglePlayPurchase", &LocalServer::ValidateGooglePlayPurchase},
      {"GetFriendsList", &LocalServer::GetFriendsList},
      {"UpdatePlayerStatistics", &LocalServer::UpdatePlayerStatistics},
      {"GetPlayerStatistics", &LocalServer::GetPlayerStatistics},
      {"GetLeaderboard", &LocalServer::GetLeaderboard},
      {"GetLeaderboardAroundPlayer", &LocalServer::GetLeaderboardAroundPlayer},
      {"AndroidDevicePushNotificationRegistration", &LocalServer::RegisterPushToken},
      {"ExecuteCloudScript", &LocalServer::ExecuteCloudScript},
  };
  // The rule sets share one table of functions. LevelingRules assigns its entries by name, so a
  // name already registered by an earlier set would be replaced.
  LevelRules::Register(functions);
  ProgressRules::Register(functions);
  SessionRules::Register(functions);
  DebugRules::Register(functions);
  DocumentRules::Register(functions);
  FriendRules::Register(functions);
  LevelingRules::Register(functions);
  RewardRules::Register(functions);
  PendingRewardRules::Register(functions);
}

// Unix time in milliseconds. Going through settings.Clock lets the owner of the server set the
// time for resets, timestamps and logins alike, so handlers should not read the system clock
// themselves.
std::int64_t LocalServer::Now() const { return settings.Clock ? settings.Clock() : NowUnixMilliseconds(); }

// Draws from the random device and not from the seeded generator, so a fixed RandomSeed does not
// make account ids or session tickets repeat. A digit carries 4 bits: 16 digits make a 64-bit id.
std::string LocalServer::RandomHex(int digits) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::random_device device;
  std::string text;
  for (int i = 0; i < digits; ++i) text += Hex[device() % 16];
  return text;
}

// Adds a reward from outside any request, so it takes the mutex and opens a transaction itself, as
// Handle does for endpoints. False means that nothing was added.
bool LocalServer::AddPendingReward(const std::string& playerId, const std::string& id, int amount, int source) {
  std::lock_guard lock(mutex);
  // The bounds on source also guard the index into the eight Sources names below: 0 gives "Story"
  // and 7 gives "TimedReward".
  if (!startupProblem.empty() || id.empty() || amount < 1 || amount > PlayerStore::MaxAmount || source < 0 ||
      source > 7)
    return false;
  if (!db.Begin()) return false;
  PlayerStore player(db, playerId, Now());
  auto exists = db.Prepare("SELECT 1 FROM players WHERE id = ?1");
  exists.Bind(1, playerId);
  // Without this check a reward could be written for a player id that has no account.
  if (!exists.Step()) {
    db.Rollback();
    return false;
  }
  PlayerDocument document(db, player);
  auto pending = document.Read(PlayerDocument::PendingRewards);
  static const char* Sources[] = {"Story",        "DanceValley", "SocialHub",   "Market",
                                  "RegularQuest", "DailyQuest",  "DailyReward", "TimedReward"};
  // The new id is made with the pending list at hand, and the time is stored in seconds while
  // Now() counts milliseconds: 5000 becomes 5.
  pending.push_back({{"RewardId", PendingRewardRules::NewRewardId(random, pending)},
                     {"Id", id},
                     {"Amount", amount},
                     {"Source", Sources[source]},
                     {"ReceivedTime", Now() / 1000}});
  document.Write(PlayerDocument::PendingRewards, pending);
  if (!db.Commit()) {
    db.Rollback();
    return false;
  }
  return true;
}

// Sets the number of failures still to come and does not add to it; 0 or less switches them off.
// Handle counts it down, one for each request.
void LocalServer::FailNextCalls(int count) {
  std::lock_guard lock(mutex);
  failNext = std::max(0, count);
}

// Works together with SetAnswerDelay: an answer waits for whichever of the two takes longer.
void LocalServer::SetAnswerDelayFrames(int frames) {
  std::lock_guard lock(mutex);
  delayFrames = std::max(0, frames);
}

void LocalServer::SetAnswerDelay(std::chrono::milliseconds value) {
  std::lock_guard lock(mutex);
  delay = std::max(std::chrono::milliseconds(0), value);
}

// Cloud functions are handed the settings on each call, so the new check applies from the next
// call on. The mutex keeps the change from falling into the middle of a request.
void LocalServer::SetDanceTimeCheck(DanceTimeCheck check) {
  std::lock_guard lock(mutex);
  settings.DanceTime = check;
}

void LocalServer::Send(BackendRequest request, std::function<void(BackendAnswer)> deliver) {
  // The request is finished and its changes are saved before Send returns, whatever the delay. The
  // answer sits behind a shared pointer because a std::function has to be copyable, and copies of
  // it then share one answer.
  auto answer = std::make_shared<BackendAnswer>(Handle(request));
  int frames = 0;
  std::chrono::milliseconds wait{0};
  {
    // Handle has released the mutex by now. The block copies both delays and lets go again before
    // anything is posted.
    std::lock_guard lock(mutex);
    frames = delayFrames;
    wait = delay;
  }
  // The delay counts from the end of the work. Even with no delay the answer goes through the
  // queue, so deliver is not called from inside Send. The answer is moved out, which allows a
  // single delivery.
  PostAnswer(frames, std::chrono::steady_clock::now() + wait,
             [answer, deliver = std::move(deliver)]() { deliver(std::move(*answer)); });
}

BackendAnswer LocalServer::Handle(const BackendRequest& request) {
  std::lock_guard lock(mutex);
  // Comes before the other checks and before the transaction, so a call failed on purpose changes
  // nothing and can be sent again.
  if (failNext > 0) {
    --failNext;
    return Fail(PlayFabErrorCode::ServiceUnavailable, "The service is currently unavailable", 400);
  }
  // Not a lack of service (which the game waits out and replays): the reason is the answer.
  if (!startupProblem.empty()) return Fail(PlayFabErrorCode::InternalServerError, startupProblem, 500);
  const auto handler = handlers.find(request.Endpoint);
  if (handler == handlers.end()) {
    return Fail(PlayFabErrorCode::InvalidParams, "Unknown endpoint " + request.Endpoint, 404);
  }
  std::string playerId;
  // rfind with position 0 matches only at the start, so it is a prefix test. Login endpoints run
  // with an empty playerId, since they are the ones that find or create the player.
  if (request.Endpoint.rfind("LoginWith", 0) != 0) {
    const auto player = SessionPlayer(request.SessionTicket);
    if (!player) return Fail(PlayFabErrorCode::NotAuthenticated, "Must be logged in to call this method", 401);
    playerId = *player;
  }
  // Handlers call body.value and body.get without looking at the type first, which this check
  // makes possible.
  if (!request.Body.is_object()) return Fail(PlayFabErrorCode::InvalidParams, "The request must be a JSON object");
  // From here on there must be no early return: the end of the function is what commits or rolls
  // back.
  if (!db.Begin()) return Fail(PlayFabErrorCode::InternalServerError, "Could not start a transaction", 500);
  BackendAnswer answer;
  // JSON exceptions also derive from std::exception, so their clause has to come first. They stem
  // from fields of the wrong type and are told to the caller, while other exceptions are logged
  // and answered without detail.
  try {
    answer = (this->*(handler->second))(playerId, request.Body);
  } catch (const nlohmann::json::exception& e) {
    answer = Fail(PlayFabErrorCode::InvalidParams, std::string("Malformed request: ") + e.what());
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("[LocalServer] ") + request.Endpoint + " failed: " + e.what());
    answer = Fail(PlayFabErrorCode::InternalServerError, "Internal server error", 500);
  }
  if (!answer.Error && db.HasFault()) {
    // A statement failed, whether or not the rule looked: nothing of the request is kept.
    answer = Fail(PlayFabErrorCode::InternalServerError, "The server could not save the change", 500);
  }
  // Addressed while the transaction is still open, but delivered only after a successful commit,
  // so a request that is rolled back notifies nobody. The outbox is emptied in either case, or its
  // pushes would go out with the next request.
  auto pushes = PushRules::Address(db, pushOutbox);
  pushOutbox.clear();
  if (answer.Error) {
    db.Rollback();
  } else if (!db.Commit()) {
    db.Rollback();
    answer = Fail(PlayFabErrorCode::InternalServerError, "Could not save the change", 500);
  } else {
    PushRules::Deliver(std::move(pushes));
  }
  return answer;
}

// Sessions live in memory and not in the database: after a restart the tickets are unknown and
// clients have to log in again. Handle turns an empty result into NotAuthenticated.
std::optional<std::string> LocalServer::SessionPlayer(const std::string& ticket) {
  if (ticket.empty()) return std::nullopt;
  const auto found = sessions.find(ticket);
  if (found == sessions.end()) return std::nullopt;
  return found->second;
}

// Shared end of the login endpoints. The kind keeps ids of different origin apart, so the same
// text under "custom" and "device" leads to two logins. An unknown login makes an account only
// when createAccount is set; in both cases a new ticket is issued and earlier ones stay valid.
BackendAnswer LocalServer::Login(const std::string& kind, const std::string& loginId, bool createAccount,
                                 const nlohmann::json& infoParameters) {
  if (loginId.empty() || loginId.size() > 100) return Fail(PlayFabErrorCode::InvalidParams, "Invalid login id");
  std::string playerId;
  bool created = false;
  {
    auto find = db.Prepare("SELECT player_id FROM logins WHERE kind = ?1 AND login_id = ?2");
    find.Bind(1, kind).Bind(2, loginId);
    if (find.Step()) playerId = find.Text(0);
  }
  const std::int64_t now = Now();
  if (playerId.empty()) {
    if (!createAccount) return Fail(PlayFabErrorCode::AccountNotFound, "User not found");
    // A candidate id already in use is thrown away and drawn again, eight times at most, so the
    // loop ends even if no free id turns up.
    for (int attempt = 0; attempt < 8 && playerId.empty(); ++attempt) {
      const std::string candidate = RandomHex(16);
      auto exists = db.Prepare("SELECT 1 FROM players WHERE id = ?1");
      exists.Bind(1, candidate);
      if (!exists.Step()) playerId = candidate;
    }
    if (playerId.empty()) return Fail(PlayFabErrorCode::InternalServerError, "Could not make an account", 500);
    // The time is bound once and used twice: a new account was created and last logged in at the
    // same moment.
    db.Prepare("INSERT INTO players(id, created, last_login) VALUES (?1, ?2, ?2)").Bind(1, playerId).Bind(2, now).Run();
    db.Prepare("INSERT INTO logins(kind, login_id, player_id) VALUES (?1, ?2, ?3)")
        .Bind(1, kind)
        .Bind(2, loginId)
        .Bind(3, playerId)
        .Run();
    PlayerStore(db, playerId, now).CreateWallet();
    created = true;
  }
  std::string lastLogin;
  {
    // Read before the update below overwrites it, so the answer tells the time of the previous
    // login. For an account made just now it is the present time.
    auto last = db.Prepare("SELECT last_login FROM players WHERE id = ?1");
    last.Bind(1, playerId);
    if (last.Step()) lastLogin = FormatUtc(last.Int(0));
  }
  db.Prepare("UPDATE players SET last_login = ?2 WHERE id = ?1").Bind(1, playerId).Bind(2, now).Run();
  // For an account made above this is 16 digits, a dash and 32 random digits, 49 characters in
  // all.
  const std::string ticket = playerId + "-" + RandomHex(32);
  sessions[ticket] = playerId;
  return Ok({{"PlayFabId", playerId},
             {"SessionTicket", ticket},
             {"NewlyCreated", created},
             {"LastLoginTime", lastLogin},
             {"InfoResultPayload", CombinedInfo(playerId, infoParameters)}});
}

// Builds the parts asked for by calling the handlers directly. Going through Handle would take the
// mutex again and begin a second transaction inside the one already open.
nlohmann::json LocalServer::CombinedInfo(const std::string& playerId, const nlohmann::json& parametersJson) {
  const auto parameters = parametersJson.is_object() ? parametersJson.get<GetPlayerCombinedInfoRequestParams>()
                                                     : GetPlayerCombinedInfoRequestParams{};
  nlohmann::json payload = nlohmann::json::object();
  PlayerStore player(db, playerId, Now());
  // Empty braces make a null body, which GetAccountInfo reads as the caller's own account.
  if (parameters.GetUserAccountInfo) payload["AccountInfo"] = GetAccountInfo(playerId, {}).Result["AccountInfo"];
  if (parameters.GetPlayerProfile) {
    const auto info = GetAccountInfo(playerId, {}).Result["AccountInfo"];
    payload["PlayerProfile"] = {
        {"PlayerId", playerId}, {"DisplayName", info["DisplayName"]}, {"AvatarUrl", info["AvatarUrl"]}};
  }
  if (parameters.GetUserInventory) payload["UserInventory"] = player.Inventory();
  if (parameters.GetUserVirtualCurrency) {
    payload["UserVirtualCurrency"] = player.Balances();
    payload["UserVirtualCurrencyRechargeTimes"] = player.RechargeTimes();
  }
  if (parameters.GetUserData) {
    // ReadUserData expects a request body, so the list of keys is wrapped into one; an empty list
    // brings back all keys.
    payload["UserData"] = ReadUserData(playerId, {{"Keys", parameters.UserDataKeys}}, false).Result["Data"];
  }
  if (parameters.GetUserReadOnlyData) {
    payload["UserReadOnlyData"] =
        ReadUserData(playerId, {{"Keys", parameters.UserReadOnlyDataKeys}}, true).Result["Data"];
  }
  if (parameters.GetTitleData)
    payload["TitleData"] = GetTitleData(playerId, {{"Keys", parameters.TitleDataKeys}}).Result["Data"];
  return payload;
}

BackendAnswer LocalServer::LoginWithCustomID(const std::string&, const nlohmann::json& body) {
  const auto request = body.get<LoginWithCustomIDRequest>();
  // Passed on as raw JSON; when the field is missing it is null, and CombinedInfo falls back to
  // default parameters.
  return Login("custom", request.CustomId, request.CreateAccount,
               body.value("InfoRequestParameters", nlohmann::json()));
}

BackendAnswer LocalServer::LoginWithAndroidDeviceID(const std::string&, const nlohmann::json& body) {
  const auto request = body.get<LoginWithAndroidDeviceIDRequest>();
  // The same kind that LinkAndroidDeviceID writes, so a device linked to an account later logs
  // into that account.
  return Login("device", request.AndroidDeviceId, request.CreateAccount,
               body.value("InfoRequestParameters", nlohmann::json()));
}

// Its own kind of login: an id of the other platform's devices never finds an Android account.
BackendAnswer LocalServer::LoginWithIOSDeviceID(const std::string&, const nlohmann::json& body) {
  const auto request = body.get<LoginWithIOSDeviceIDRequest>();
  return Login("iosdevice", request.DeviceId, request.CreateAccount,
               body.value("InfoRequestParameters", nlohmann::json()));
}

BackendAnswer LocalServer::LoginWithGoogleAccount(const std::string&, const nlohmann::json& body) {
  const auto request = body.get<LoginWithGoogleAccountRequest>();
  // Without a verifier a store login is refused outright instead of trusting what the client sent.
  if (!settings.VerifyStoreAuthCode)
    return Fail(PlayFabErrorCode::InvalidStoreAccount, "Store accounts cannot be verified");
  // The login id is what the verifier returns for the code. The code itself is not stored.
  const auto account = settings.VerifyStoreAuthCode(request.ServerAuthCode);
  if (!account || account->empty()) return Fail(PlayFabErrorCode::InvalidStoreAccount, "Invalid server auth code");
  return Login("store", *account, request.CreateAccount, body.value("InfoRequestParameters", nlohmann::json()));
}

namespace {

// Links a login to the caller. A login held by another account moves only with ForceLink.
BackendAnswer LinkLogin(SqliteDatabase& db, const std::string& kind, const std::string& loginId,
                        const std::string& playerId, bool force) {
  // The same bounds as in Login; a link with an id outside them could never be used to log in.
  if (loginId.empty() || loginId.size() > 100) return Fail(PlayFabErrorCode::InvalidParams, "Invalid login id");
  auto find = db.Prepare("SELECT player_id FROM logins WHERE kind = ?1 AND login_id = ?2");
  find.Bind(1, kind).Bind(2, loginId);
  // Step has to run before Text can be read. Linking a login that is already the caller's own
  // passes and is written anew.
  if (find.Step() && find.Text(0) != playerId && !force) {
    return Fail(PlayFabErrorCode::LinkedToOtherAccount, "This login is linked to another account");
  }
  // One login of each kind per account: the new one replaces the old.
  db.Prepare("DELETE FROM logins WHERE kind = ?1 AND player_id = ?2").Bind(1, kind).Bind(2, playerId).Run();
  // When the insert meets a row with the same unique key, OR REPLACE removes that row first; this
  // is how a forced link takes a login over from another account.
  db.Prepare("INSERT OR REPLACE INTO logins(kind, login_id, player_id) VALUES (?1, ?2, ?3)")
      .Bind(1, kind)
      .Bind(2, loginId)
      .Bind(3, playerId)
      .Run();
  return Ok(nlohmann::json::object());
}

} // namespace

BackendAnswer LocalServer::LinkAndroidDeviceID(const std::string& playerId, const nlohmann::json& body) {
  const auto request = body.get<LinkAndroidDeviceIDRequest>();
  return LinkLogin(db, "device", request.AndroidDeviceId, playerId, request.ForceLink);
}

BackendAnswer LocalServer::LinkGoogleAccount(const std::string& playerId, const nlohmann::json& body) {
  const auto request = body.get<LinkGoogleAccountRequest>();
  // The same proof as for logging in: only an account confirmed by the verifier can be linked.
  if (!settings.VerifyStoreAuthCode)
    return Fail(PlayFabErrorCode::InvalidStoreAccount, "Store accounts cannot be verified");
  const auto account = settings.VerifyStoreAuthCode(request.ServerAuthCode);
  if (!account || account->empty()) return Fail(PlayFabErrorCode::InvalidStoreAccount, "Invalid server auth code");
  return LinkLogin(db, "store", *account, playerId, request.ForceLink);
}

BackendAnswer LocalServer::UnlinkGoogleAccount(const std::string& playerId, const nlohmann::json&) {
  // Succeeds as well when nothing was linked, so it can be repeated. Logins of other kinds are
  // untouched.
  db.Prepare("DELETE FROM logins WHERE kind = 'store' AND player_id = ?1").Bind(1, playerId).Run();
  return Ok(nlohmann::json::object());
}

// Answers for the player named in the body, or for the caller when none is named. CombinedInfo
// passes a null body, hence the type test before value().
BackendAnswer LocalServer::GetAccountInfo(const std::string& playerId, const nlohmann::json& body) {
  std::string target = body.is_object() ? body.value("PlayFabId", std::string()) : std::string();
  if (target.empty()) target = playerId;
  auto query = db.Prepare("SELECT created, display_name, avatar_url FROM players WHERE id = ?1");
  query.Bind(1, target);
  if (!query.Step()) return Fail(PlayFabErrorCode::AccountNotFound, "User not found");
  UserAccountInfo info;
  info.PlayFabId = target;
  info.Created = FormatUtc(query.Int(0));
  info.DisplayName = query.Text(1);
  info.AvatarUrl = query.Text(2);
  if (target == playerId) {
    // Login ids are the owner's business only.
    auto logins = db.Prepare("SELECT kind, login_id FROM logins WHERE player_id = ?1");
    logins.Bind(1, target);
    while (logins.Step()) {
      const auto kind = logins.Text(0);
      // A login of any other kind, such as "iosdevice", fills none of these fields.
      if (kind == "custom") info.CustomId = logins.Text(1);
      if (kind == "device") info.AndroidDeviceId = logins.Text(1);
      if (kind == "store") info.GoogleId = logins.Text(1);
    }
  }
  return Ok({{"AccountInfo", info}});
}

BackendAnswer LocalServer::UpdateUserTitleDisplayName(const std::string& playerId, const nlohmann::json& body) {
  const auto name = body.get<UpdateUserTitleDisplayNameRequest>().DisplayName;
  if (name.size() < 3 || name.size() > 25) {
    return Fail(PlayFabErrorCode::InvalidParams, "The display name must be 3 to 25 characters long");
  }
  // Names are not unique: every new account is first named "Dancer".
  db.Prepare("UPDATE players SET display_name = ?2 WHERE id = ?1").Bind(1, playerId).Bind(2, name).Run();
  return Ok({{"DisplayName", name}});
}

BackendAnswer LocalServer::UpdateAvatarUrl(const std::string& playerId, const nlohmann::json& body) {
  const auto url = body.get<UpdateAvatarUrlRequest>().ImageUrl;
  // Only the length is checked, so an empty text is accepted and clears the avatar.
  if (url.size() > 512) return Fail(PlayFabErrorCode::InvalidParams, "The avatar URL is too long");
  db.Prepare("UPDATE players SET avatar_url = ?2 WHERE id = ?1").Bind(1, playerId).Bind(2, url).Run();
  return Ok(nlohmann::json::object());
}

BackendAnswer LocalServer::GetUserData(const std::string& playerId, const nlohmann::json& body) {
  return ReadUserData(playerId, body, false);
}

BackendAnswer LocalServer::GetUserReadOnlyData(const std::string& playerId, const nlohmann::json& body) {
  return ReadUserData(playerId, body, true);
}

// Serves both user data endpoints; readOnly picks one of two separate sets of keys in the same
// table. A player who does not exist is an error, while keys that are missing or not visible to
// the caller are left out without a word.
BackendAnswer LocalServer::ReadUserData(const std::string& playerId, const nlohmann::json& body, bool readOnly) {
  const auto request = body.get<GetUserDataRequest>();
  const std::string target = request.PlayFabId.empty() ? playerId : request.PlayFabId;
  {
    auto exists = db.Prepare("SELECT 1 FROM players WHERE id = ?1");
    exists.Bind(1, target);
    if (!exists.Step()) return Fail(PlayFabErrorCode::AccountNotFound, "User not found");
  }
  const bool own = target == playerId;
  auto query = db.Prepare(
      "SELECT key, value, permission, updated FROM user_data WHERE player_id = ?1 AND read_only = ?2 ORDER BY key");
  query.Bind(1, target).Bind(2, readOnly ? 1 : 0);
  nlohmann::json data = nlohmann::json::object();
  while (query.Step()) {
    const auto key = query.Text(0);
    const auto permission = query.Text(2);
    if (!own && permission != "Public") continue; // other players see public keys only
    // An empty list of keys asks for all of them.
    if (!request.Keys.empty() && std::find(request.Keys.begin(), request.Keys.end(), key) == request.Keys.end())
      continue;
    data[key] = {{"Value", query.Text(1)}, {"LastUpdated", FormatUtc(query.Int(3))}, {"Permission", permission}};
  }
  return Ok({{"Data", data}, {"DataVersion", 0}});
}

// Writes key by key and may refuse at a later one. Keys written before that are undone by the
// rollback in Handle, so the update is kept as a whole or not at all.
BackendAnswer LocalServer::UpdateUserData(const std::string& playerId, const nlohmann::json& body) {
  const auto request = body.get<UpdateUserDataRequest>();
  if (request.Data.size() + request.KeysToRemove.size() > MaxKeysPerWrite) {
    return Fail(PlayFabErrorCode::InvalidParams, "Too many keys in one write");
  }
  // "E" and the player document are the server's; the client may read them, not write them.
  static const char* ServerOwned[] = {"E", "PlayerCharacters"};
  // Compares whole names: a key that merely begins with "E" stays writable.
  auto serverOwned = [](const std::string& key) {
    return std::any_of(std::begin(ServerOwned), std::end(ServerOwned),
                       [&key](const char* owned) { return key == owned; });
  };
  PlayerStore player(db, playerId, Now());
  for (const auto& [key, value] : request.Data) {
    // The sizes are in bytes, with 300 * 1024 = 307200 for a value. The key may itself be too
    // long, so the message repeats only its first 64 bytes.
    if (key.empty() || key.size() > MaxKeyLength || value.size() > MaxValueLength || serverOwned(key)) {
      return Fail(PlayFabErrorCode::InvalidParams, "The key " + key.substr(0, MaxKeyLength) + " cannot be written");
    }
    player.SetUserValue(key, value, request.Permission);
  }
  for (const auto& key : request.KeysToRemove) {
    if (serverOwned(key)) return Fail(PlayFabErrorCode::InvalidParams, "The key " + key + " cannot be removed");
    // The condition read_only = 0 keeps removal to the client's own set; a read-only entry of the
    // same name stays. Removing a key that does not exist is no error.
    db.Prepare("DELETE FROM user_data WHERE player_id = ?1 AND read_only = 0 AND key = ?2")
        .Bind(1, playerId)
        .Bind(2, key)
        .Run();
  }
  return Ok({{"DataVersion", 0}});
}

// Title data is the same for all players, so the player id is not used. Only the title_data table
// is read here; server_data, which PeriodStart uses, is not part of the answer.
BackendAnswer LocalServer::GetTitleData(const std::string&, const nlohmann::json& body) {
  const auto request = body.get<GetTitleDataRequest>();
  auto query = db.Prepare("SELECT key, value FROM title_data ORDER BY key");
  nlohmann::json data = nlohmann::json::object();
  while (query.Step()) {
    const auto key = query.Text(0);
    if (!request.Keys.empty() && std::find(request.Keys.begin(), request.Keys.end(), key) == request.Keys.end())
      continue;
    data[key] = query.Text(1);
  }
  return Ok({{"Data", data}});
}

BackendAnswer LocalServer::GetTime(const std::string&, const nlohmann::json&) {
  // Uses Now(), so a clock set in the settings also reaches the client.
  return Ok({{"Time", FormatUtc(Now())}});
}

BackendAnswer LocalServer::GetCatalogItems(const std::string&, const nlohmann::json&) {
  nlohmann::json catalog = nlohmann::json::array();
  auto query = db.Prepare("SELECT json FROM catalog ORDER BY position");
  while (query.Step()) {
    auto item = nlohmann::json::parse(query.Text(0), nullptr, false);
    // The parser is told not to throw and marks a broken text as discarded. Such a row is skipped,
    // so that one bad item does not cost the client the whole catalog.
    if (!item.is_discarded()) catalog.push_back(item);
  }
  return Ok({{"Catalog", catalog}});
}

BackendAnswer LocalServer::GetStoreItems(const std::string&, const nlohmann::json& body) {
  const auto request = body.get<GetStoreItemsRequest>();
  nlohmann::json store = nlohmann::json::array();
  auto query = db.Prepare("SELECT item_id, prices FROM store_items WHERE store_id = ?1 ORDER BY position");
  query.Bind(1, request.StoreId);
  while (query.Step()) {
    store.push_back(
        {{"ItemId", query.Text(0)}, {"VirtualCurrencyPrices", nlohmann::json::parse(query.Text(1), nullptr, false)}});
  }
  // An unknown store and a store without items look the same here, and both are answered as not
  // found.
  if (store.empty()) return Fail(PlayFabErrorCode::StoreNotFound, "Store not found: " + request.StoreId);
  return Ok({{"CatalogVersion", request.CatalogVersion}, {"StoreId", request.StoreId}, {"Store", store}});
}

// The price is looked up by store and item, compared with the one the client sent, then spent, and
// the item is granted last. A failure after spending gives the money back through the rollback.
BackendAnswer LocalServer::PurchaseItem(const std::string& playerId, const nlohmann::json& body) {
  const auto request = body.get<PurchaseItemRequest>();
  auto query = db.Prepare("SELECT prices FROM store_items WHERE store_id = ?1 AND item_id = ?2");
  query.Bind(1, request.StoreId).Bind(2, request.ItemId);
  if (!query.Step()) return Fail(PlayFabErrorCode::ItemNotFound, "The item is not sold in this store");
  const auto prices = nlohmann::json::parse(query.Text(0), nullptr, false);
  // The order matters: reading a missing key from a const JSON object is undefined, so contains
  // has to be asked before the value is looked at.
  if (!prices.is_object() || !prices.contains(request.VirtualCurrency) ||
      !prices[request.VirtualCurrency].is_number_integer()) {
    return Fail(PlayFabErrorCode::InvalidParams, "The item has no price in " + request.VirtualCurrency);
  }
  const std::int64_t price = prices[request.VirtualCurrency].get<std::int64_t>();
  // The client sends the price it showed. If the store has changed since, the purchase stops here
  // and the player does not pay an amount they have not seen.
  if (price != request.Price)
    return Fail(PlayFabErrorCode::InvalidParams, "The price does not match the store's price");
  PlayerStore player(db, playerId, Now());
  player.UseRandom(&random);
  // Spending comes first, so an item is never granted to a player who cannot pay.
  if (!player.Spend(request.VirtualCurrency, price)) {
    return Fail(PlayFabErrorCode::InsufficientFunds, "Insufficient funds");
  }
  auto items = player.GrantItem(request.ItemId, 1, request.VirtualCurrency, static_cast<unsigned>(price));
  if (items.empty()) return Fail(PlayFabErrorCode::ItemNotFound, "The item is not in the catalog");
  std::vector<std::string> counters = {"BuySomething", "DailyBuySomething2"};
  // A price of 1000 in SC counts for this quest and 999 does not; an equal sum in another currency
  // is not counted.
  if (price >= 1000 && request.VirtualCurrency == "SC") counters.push_back("BuySomething1000");
  QuestCounters(player).Count(counters);
  return Ok({{"Items", items}});
}

BackendAnswer LocalServer::GetUserInventory(const std::string& playerId, const nlohmann::json&) {
  PlayerStore player(db, playerId, Now());
  return Ok({{"Inventory", player.Inventory()},
             {"VirtualCurrency", player.Balances()},
             {"VirtualCurrencyRechargeTimes", player.RechargeTimes()}});
}

// Redeems a store receipt once. The signature is verified before the text is parsed, the order id
// is checked against the receipts table, and the grant and the new receipt row are saved in one
// transaction, so neither exists without the other.
BackendAnswer LocalServer::ValidateGooglePlayPurchase(const std::string& playerId, const nlohmann::json& body) {
  const auto request = body.get<ValidateGooglePlayPurchaseRequest>();
  if (!settings.VerifyReceipt || !settings.VerifyReceipt(request.ReceiptJson, request.Signature)) {
    return Fail(PlayFabErrorCode::InvalidReceipt, "The receipt could not be verified");
  }
  const auto receipt = nlohmann::json::parse(request.ReceiptJson, nullptr, false);
  // Guards the reads below: both fields must be there and be texts before they are taken out.
  if (!receipt.is_object() || !receipt.contains("productId") || !receipt.contains("orderId") ||
      !receipt["productId"].is_string() || !receipt["orderId"].is_string()) {
    return Fail(PlayFabErrorCode::InvalidReceipt, "The receipt has no product or order");
  }
  const auto orderId = receipt["orderId"].get<std::string>();
  {
    // The search goes by order alone and not by player, so a receipt redeemed on one account
    // cannot be used on another.
    auto used = db.Prepare("SELECT 1 FROM receipts WHERE order_id = ?1");
    used.Bind(1, orderId);
    if (used.Step()) return Fail(PlayFabErrorCode::ReceiptAlreadyUsed, "The receipt was already redeemed");
  }
  PlayerStore player(db, playerId, Now());
  player.UseRandom(&random);
  auto items = player.GrantItem(receipt["productId"].get<std::string>(), 1, request.CurrencyCode,
                                request.PurchasePrice.value_or(0));
  // Returns before the receipt is recorded, so an order for an unknown product can still be
  // redeemed once the catalog has it.
  if (items.empty()) return Fail(PlayFabErrorCode::ItemNotFound, "The product is not in the catalog");
  db.Prepare("INSERT INTO receipts(order_id, player_id, at) VALUES (?1, ?2, ?3)")
      .Bind(1, orderId)
      .Bind(2, playerId)
      .Bind(3, Now())
      .Run();
  PurchaseReceiptFulfillment fulfillment;
  fulfillment.FulfilledItems = items;
  fulfillment.RecordedTransactionCurrency = request.CurrencyCode;
  // A purchase sent without a price is recorded with 0.
  fulfillment.RecordedPriceAmount = request.PurchasePrice.value_or(0);
  return Ok({{"Fulfillments", nlohmann::json::array({fulfillment})}});
}

BackendAnswer LocalServer::GetFriendsList(const std::string& playerId, const nlohmann::json&) {
  nlohmann::json friends = nlohmann::json::array();
  // The join leaves out friends whose account no longer exists and fetches the names in the same
  // query. Sorting by rowid keeps the list in a steady order.
  auto query = db.Prepare(
      "SELECT f.friend_id, f.tags, p.display_name, p.avatar_url FROM friends f JOIN players p ON p.id = f.friend_id "
      "WHERE f.player_id = ?1 ORDER BY f.rowid");
  query.Bind(1, playerId);
  while (query.Step()) {
    auto tags = nlohmann::json::parse(query.Text(1), nullptr, false);
    // Unreadable tags become an empty list, so the client always receives an array.
    if (!tags.is_array()) tags = nlohmann::json::array();
    friends.push_back(
        {{"FriendPlayFabId", query.Text(0)},
         {"TitleDisplayName", query.Text(2)},
         {"Profile", {{"PlayerId", query.Text(0)}, {"DisplayName", query.Text(2)}, {"AvatarUrl", query.Text(3)}}},
         {"Tags", tags}});
  }
  return Ok({{"Friends", friends}});
}

namespace {

constexpr std::int64_t WEEK_MS = 7LL * 24 * 3600 * 1000;
// Weekly periods start on Mondays at 00:00 UTC (1970-01-05 was one).
constexpr std::int64_t FIRST_MONDAY_MS = 4LL * 24 * 3600 * 1000;

// The start of the statistic's current period when the server data gives it a weekly reset
// ("StatisticResets": {"<name>": "Week"}); nothing for a statistic that never resets.
std::optional<std::int64_t> PeriodStart(SqliteDatabase& db, const std::string& statistic, std::int64_t now) {
  auto query = db.Prepare("SELECT value FROM server_data WHERE key = 'StatisticResets'");
  if (!query.Step()) return std::nullopt;
  const auto resets = nlohmann::json::parse(query.Text(0), nullptr, false);
  if (!resets.is_object() || resets.value(statistic, std::string()) != "Week") return std::nullopt;
  const std::int64_t since = now - FIRST_MONDAY_MS;
  // Division in C++ rounds towards zero, so times before the first Monday need their own formula
  // to round down: since = -1 gives -WEEK_MS / WEEK_MS = -1, the week before, where plain division
  // would give 0.
  const std::int64_t periods = since >= 0 ? since / WEEK_MS : (since - WEEK_MS + 1) / WEEK_MS;
  // Example: 14 days after the epoch is 10 days after the first Monday, which is one full week, so
  // the period began on day 4 + 7 = 11.
  return FIRST_MONDAY_MS + periods * WEEK_MS;
}

// Values of an earlier period are gone: the board starts empty after each reset.
void ExpireStatistic(SqliteDatabase& db, const std::string& statistic, std::int64_t now) {
  // Runs when a statistic is used, as no timer does the reset. It clears the old values of all
  // players, and a value written exactly at the start of the period stays. A statistic without a
  // reset is left alone.
  if (const auto start = PeriodStart(db, statistic, now)) {
    db.Prepare("DELETE FROM statistics WHERE name = ?1 AND updated < ?2").Bind(1, statistic).Bind(2, *start).Run();
  }
}

std::string NextReset(SqliteDatabase& db, const std::string& statistic, std::int64_t now) {
  const auto start = PeriodStart(db, statistic, now);
  // An empty text tells the client that there is no reset.
  return start ? FormatUtc(*start + WEEK_MS) : std::string();
}

} // namespace

BackendAnswer LocalServer::UpdatePlayerStatistics(const std::string& playerId, const nlohmann::json& body) {
  const auto request = body.get<UpdatePlayerStatisticsRequest>();
  if (request.Statistics.empty() || request.Statistics.size() > 10) {
    return Fail(PlayFabErrorCode::InvalidParams, "One to ten statistics per update");
  }
  for (const auto& update : request.Statistics) {
    // Has to come before the merge below, or a Max or Sum would be combined with a value from the
    // previous period.
    ExpireStatistic(db, update.StatisticName, Now());
    auto def = db.Prepare("SELECT aggregation FROM statistic_defs WHERE name = ?1");
    def.Bind(1, update.StatisticName);
    // Only defined statistics can be written. An unknown name late in the list also undoes the
    // updates before it, through the rollback.
    if (!def.Step()) return Fail(PlayFabErrorCode::StatisticNotFound, "Unknown statistic " + update.StatisticName);
    const auto aggregation = def.Text(0);
    // Without one of the three rules the newest value wins. In SQLite, MAX and MIN with two
    // arguments compare these two values and do not aggregate rows.
    std::string merge = "excluded.value";
    if (aggregation == "Max") merge = "MAX(value, excluded.value)";
    if (aggregation == "Min") merge = "MIN(value, excluded.value)";
    // The sum stops at two thousand million, which still fits a signed 32-bit number: 1999999990 +
    // 50 is stored as 2000000000.
    if (aggregation == "Sum") merge = "MIN(value + excluded.value, 2000000000)";
    // `merge` is one of four fixed texts of ours; the values are bound.
    db.Prepare("INSERT INTO statistics(player_id, name, value, updated) VALUES (?1, ?2, ?3, ?4) "
               "ON CONFLICT(player_id, name) DO UPDATE SET value = " +
               merge + ", updated = excluded.updated")
        .Bind(1, playerId)
        .Bind(2, update.StatisticName)
        .Bind(3, update.Value)
        .Bind(4, Now())
        .Run();
  }
  return Ok(nlohmann::json::object());
}

BackendAnswer LocalServer::GetPlayerStatistics(const std::string& playerId, const nlohmann::json& body) {
  const auto request = body.get<GetPlayerStatisticsRequest>();
  // Deletes outdated values first, so the query below does not report a score from an earlier
  // period.
  for (const std::string& name : request.StatisticNames) {
    ExpireStatistic(db, name, Now());
  }
  nlohmann::json statistics = nlohmann::json::array();
  auto query = db.Prepare("SELECT name, value FROM statistics WHERE player_id = ?1 ORDER BY name");
  query.Bind(1, playerId);
  while (query.Step()) {
    const auto name = query.Text(0);
    if (!request.StatisticNames.empty() &&
        std::find(request.StatisticNames.begin(), request.StatisticNames.end(), name) == request.StatisticNames.end()) {
      continue;
    }
    statistics.push_back({{"StatisticName", name}, {"Value", query.Int(1)}, {"Version", 0}});
  }
  return Ok({{"Statistics", statistics}});
}

namespace {

nlohmann::json RankedEntries(SqliteDatabase& db, const std::string& statistic, int start, int count) {
  nlohmann::json entries = nlohmann::json::array();
  // Equal values are ordered by the earlier update and then by player id, so no two entries tie
  // and pages do not overlap. GetLeaderboardAroundPlayer repeats this order in its own comparison;
  // the two must be changed together.
  auto query = db.Prepare("SELECT s.player_id, s.value, p.display_name, p.avatar_url FROM statistics s JOIN players p "
                          "ON p.id = s.player_id "
                          "WHERE s.name = ?1 ORDER BY s.value DESC, s.updated ASC, s.player_id ASC LIMIT ?2 OFFSET ?3");
  query.Bind(1, statistic).Bind(2, count).Bind(3, start);
  // Positions count from 0 over the whole board: a page starting at 20 has 20 as its first
  // position.
  int position = start;
  while (query.Step()) {
    entries.push_back(
        {{"PlayFabId", query.Text(0)},
         {"DisplayName", query.Text(2)},
         {"Position", position++},
         {"StatValue", query.Int(1)},
         {"Profile", {{"PlayerId", query.Text(0)}, {"DisplayName", query.Text(2)}, {"AvatarUrl", query.Text(3)}}}});
  }
  return entries;
}

} // namespace

BackendAnswer LocalServer::GetLeaderboard(const std::string&, const nlohmann::json& body) {
  const auto request = body.get<GetLeaderboardRequest>();
  if (request.StartPosition < 0 || request.MaxResultsCount < 1 || request.MaxResultsCount > 100) {
    return Fail(PlayFabErrorCode::InvalidParams, "The page must start at 0 or later and hold 1 to 100 entries");
  }
  // Run before the entries are read, so that the first look at the board after a reset finds it
  // empty.
  ExpireStatistic(db, request.StatisticName, Now());
  return Ok({{"Leaderboard", RankedEntries(db, request.StatisticName, request.StartPosition, request.MaxResultsCount)},
             {"Version", 0},
             {"NextReset", NextReset(db, request.StatisticName, Now())}});
}

BackendAnswer LocalServer::GetLeaderboardAroundPlayer(const std::string& playerId, const nlohmann::json& body) {
  const auto request = body.get<GetLeaderboardAroundPlayerRequest>();
  if (request.MaxResultsCount < 1 || request.MaxResultsCount > 100) {
    return Fail(PlayFabErrorCode::InvalidParams, "1 to 100 entries");
  }
  const std::string target = request.PlayFabId.empty() ? playerId : request.PlayFabId;
  ExpireStatistic(db, request.StatisticName, Now());
  // Counts the entries that stand ahead of the player, which is the player's position counted from
  // 0.
  auto rank = db.Prepare(
      "SELECT COUNT(*) FROM statistics s, statistics me WHERE me.player_id = ?1 AND me.name = ?2 AND s.name = ?2 AND "
      "(s.value > me.value OR (s.value = me.value AND (s.updated < me.updated OR "
      "(s.updated = me.updated AND s.player_id < me.player_id))))");
  rank.Bind(1, target).Bind(2, request.StatisticName);
  int start = 0;
  auto has = db.Prepare("SELECT 1 FROM statistics WHERE player_id = ?1 AND name = ?2");
  has.Bind(1, target).Bind(2, request.StatisticName);
  if (has.Step() && rank.Step()) {
    // Puts the player in the middle of the page. At position 10 with 5 entries the page starts at
    // 8 and runs to 12; at position 1 the start would be -1 and becomes 0. A player without a
    // value gets the top of the board.
    start = std::max(0, static_cast<int>(rank.Int(0)) - (request.MaxResultsCount - 1) / 2);
  }
  return Ok({{"Leaderboard", RankedEntries(db, request.StatisticName, start, request.MaxResultsCount)},
             {"Version", 0},
             {"NextReset", NextReset(db, request.StatisticName, Now())}});
}

BackendAnswer LocalServer::RegisterPushToken(const std::string& playerId, const nlohmann::json& body) {
  const auto request = body.get<AndroidDevicePushNotificationRegistrationRequest>();
  if (request.DeviceToken.empty() || request.DeviceToken.size() > 4096) {
    return Fail(PlayFabErrorCode::InvalidParams, "Invalid device token");
  }
  // A device belongs to the account that registered it last: the one before gets no more pushes there.
  db.Prepare("DELETE FROM push_tokens WHERE token = ?1").Bind(1, request.DeviceToken).Run();
  db.Prepare("INSERT OR REPLACE INTO push_tokens(player_id, token) VALUES (?1, ?2)")
      .Bind(1, playerId)
      .Bind(2, request.DeviceToken)
      .Run();
  return Ok(nlohmann::json::object());
}

// Runs a game rule by name, within the transaction that Handle has opened. There are three ways
// out: an unknown function, a refusal, and a normal result, and only the refusal is an error to
// Handle and undoes the changes.
BackendAnswer LocalServer::ExecuteCloudScript(const std::string& playerId, const nlohmann::json& body) {
  const auto request = body.get<ExecuteCloudScriptRequest>();
  ExecuteCloudScriptResult result;
  result.FunctionName = request.FunctionName;
  const auto function = functions.find(request.FunctionName);
  if (function == functions.end()) {
    // The call itself counts as successful and the error travels inside the result, so the client
    // has to look at both places.
    result.Error = ScriptExecutionError{"CloudScriptNotFound", "No function named " + request.FunctionName, ""};
    return Ok(result);
  }
  PlayerStore player(db, playerId, Now());
  // Gives the player store the server's generator, so that a fixed RandomSeed also governs its
  // random results.
  player.UseRandom(&random);
  CloudScriptContext context(db, player, settings, random);
  auto outcome = function->second(context, request.FunctionParameter);
  // Returns before the outbox is filled, so a refused function sends no pushes even if it had
  // asked for some.
  if (outcome.Refusal) {
    engine::Debug::LogWarning("[LocalServer] " + request.FunctionName + " refused: " + outcome.Refusal->ErrorMessage);
    return BackendAnswer{nullptr, outcome.Refusal};
  }
  // Only handed over here; Handle sends them after the commit.
  pushOutbox = context.Pushes();
  if (outcome.HasResult) result.FunctionResult = std::move(outcome.Result);
  // What a rule has logged goes back to the client, so the log texts in the rules are not private
  // to the server.
  for (const auto& line : context.Logs()) result.Logs.push_back(LogStatement{"Info", line});
  return Ok(result);
}

} // namespace platform::playfab
