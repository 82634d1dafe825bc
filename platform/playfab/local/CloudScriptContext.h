#pragma once

#include "platform/playfab/client/PlayFabError.h"
#include "platform/playfab/local/LocalServerSettings.h"
#include "platform/playfab/local/PlayerStore.h"
#include "platform/playfab/local/SqliteDatabase.h"
#include "platform/push/PushMessage.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace platform::playfab {

// What a cloud-script rule answers: a result (absent when HasResult is false) or a refusal of a
// malformed or forbidden call, which the caller sees as a failed request and which rolls back
// everything the rule changed.
struct CloudScriptOutcome {
  nlohmann::json Result;
  bool HasResult = true;
  std::optional<PlayFabError> Refusal;

  static CloudScriptOutcome Answer(nlohmann::json result) { return CloudScriptOutcome{std::move(result), true, {}}; }
  static CloudScriptOutcome Refuse(PlayFabErrorCode code, std::string message) {
    return CloudScriptOutcome{nullptr, false, PlayFabError::Make(code, std::move(message))};
  }
};

// Everything a rule may touch for one call: the caller's store, the title and server tables, the
// draw generator and the script's log lines. Runs inside the call's transaction.
class CloudScriptContext {
public:
  CloudScriptContext(SqliteDatabase& db, PlayerStore& player, const LocalServerSettings& settings,
                     std::mt19937& random);

  SqliteDatabase& Db() { return db; }
  PlayerStore& Player() { return player; }
  std::mt19937& Random() { return random; }
  bool IsDebugServer() const { return settings.Build == ServerBuild::Debug; }
  bool ChecksDanceTime() const { return settings.DanceTime == DanceTimeCheck::On; }
  // Root URL of the content server's files, ending in "/".
  std::string ContentRootUrl() const;
  // The seed folder (content/backend); its parent holds the content server's files.
  const std::string& ContentDirectory() const { return settings.ContentDirectory; }
  std::int64_t Now() const { return player.Now(); }

  void Log(std::string message) { logs.push_back(std::move(message)); }
  const std::vector<std::string>& Logs() const { return logs; }

  // A push message to a player, sent only once the call has been saved.
  void SendPush(std::string playerId, push::PushMessage message) {
    pushes.emplace_back(std::move(playerId), std::move(message));
  }
  const std::vector<std::pair<std::string, push::PushMessage>>& Pushes() const { return pushes; }

  // Title data and server-only tables as JSON; `fallback` when absent or unreadable.
  nlohmann::json TitleJson(const std::string& key, nlohmann::json fallback = nullptr);
  nlohmann::json ServerJson(const std::string& key, nlohmann::json fallback = nullptr);

  // A level record (server copy of the level files, then the tutorial levels); null when unknown.
  nlohmann::json FindLevel(int levelId);
  bool IsTutorialLevel(int levelId);
  // The story chapter holding the level in its regular or heroic list; null when none.
  nlohmann::json FindStoryChapterOfLevel(int levelId);
  // Story unlock: first of its chapter, or the previous regular level passed.
  bool IsStoryLevelUnlocked(int levelId);
  bool IsLevelPassed(int levelId);

  // Grants one reward {"Id","Amount"} with `source`; returns the granted record, or null when the id
  // is unknown or the amount out of 1..MaxAmount (logged, nothing granted).
  nlohmann::json GrantReward(const nlohmann::json& reward, int source);
  // Adds player experience and keeps "L" in step with the title's level table.
  void AddExperience(std::int64_t amount);

  // The player's level from "E" by the title's level table (1 without experience).
  int PlayerLevel();
  // Daily periods are UTC days: the index of today and the start of tomorrow, in milliseconds.
  std::int64_t DayIndex() const { return Now() / MillisecondsPerDay; }
  std::int64_t NextDayStart() const { return (DayIndex() + 1) * MillisecondsPerDay; }
  static constexpr std::int64_t MillisecondsPerDay = 86'400'000;

  // A catalog item's custom data as JSON; an empty object when none or unreadable.
  nlohmann::json CustomData(const std::string& itemId);

  // Prices [{"Name": code, "Amount"}], summed per currency: whether all can be paid, and paying
  // them all or nothing. An unreadable price can never be paid.
  bool CanPay(const nlohmann::json& prices);
  bool Pay(const nlohmann::json& prices);

  // A recent identical call's answer (same function and argument within the replay window), so
  // a call replayed after a lost answer grants nothing twice.
  std::optional<nlohmann::json> RecentAnswer(const std::string& function, const nlohmann::json& argument);
  void RememberAnswer(const std::string& function, const nlohmann::json& argument, const nlohmann::json& answer);
  void ForgetAnswer(const std::string& function);

  // Open runs (a started level, an entered match) per kind; nothing when none is open.
  std::optional<std::pair<nlohmann::json, std::int64_t>> OpenRun(const std::string& kind);
  void OpenRunSet(const std::string& kind, const nlohmann::json& detail);
  void CloseRun(const std::string& kind);

private:
  std::optional<std::map<std::string, std::int64_t>> PriceTotals(const nlohmann::json& prices);

  SqliteDatabase& db;
  PlayerStore& player;
  const LocalServerSettings& settings;
  std::mt19937& random;
  std::vector<std::string> logs;
  std::vector<std::pair<std::string, push::PushMessage>> pushes;
};

using CloudScriptFunction =
    std::function<CloudScriptOutcome(CloudScriptContext&, const std::optional<nlohmann::json>&)>;
using CloudScriptTable = std::map<std::string, CloudScriptFunction>;

// Wire values shared by the rules.
namespace wire {
enum ResourceSource {
  Story = 0,
  DanceValley = 1,
  SocialHub = 2,
  Market = 3,
  RegularQuest = 4,
  DailyQuest = 5,
  DailyReward = 6,
  TimedReward = 7
};
// "C".."S" to 1..4, decimal digits as their number; nothing for anything else.
std::optional<int> ParseLetter(const nlohmann::json& value);
const char* LetterName(int letter);                 // "" for 0
int DifficultyOf(const nlohmann::json& difficulty); // member name or number; -1 when unreadable
// Reads an integer member; nothing when absent, not integral or out of [low, high].
std::optional<std::int64_t> IntIn(const nlohmann::json& object, const char* key, std::int64_t low, std::int64_t high);
} // namespace wire

} // namespace platform::playfab
