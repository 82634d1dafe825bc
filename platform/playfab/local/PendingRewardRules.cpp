/*
 * Lets the game list a player's kept rewards and collect one or all of them through cloud script
 * calls. Register puts the handlers in the call table, and a handler loads the list through
 * ReadWithIds, so rewards have an id before one is looked up or shown. CollectAt does the granting
 * and removes the reward from the list in memory; its caller must write the list back afterwards,
 * or the reward would still be pending on the next read.
 */
#include "platform/playfab/local/PendingRewardRules.h"

#include "platform/playfab/local/PlayerDocument.h"

#include <algorithm>

namespace platform::playfab {

namespace {

constexpr const char* RewardIdKey = "RewardId";
constexpr const char* Collect = "collectPendingReward";

// A number passes through unchanged and a name becomes its position in the list, so "SocialHub"
// gives 2. The order of the names therefore fixes the numbers. A missing source arrives as null
// and, like an unknown name, counts as Market.
int SourceOf(const nlohmann::json& source) {
  static const char* Names[] = {"Story",        "DanceValley", "SocialHub",   "Market",
                                "RegularQuest", "DailyQuest",  "DailyReward", "TimedReward"};
  if (source.is_number_integer()) return source.get<int>();
  for (int i = 0; i < 8; ++i) {
    if (source == Names[i]) return i;
  }
  return wire::Market;
}

bool HasId(const nlohmann::json& reward) {
  return reward.is_object() && reward.contains(RewardIdKey) && reward[RewardIdKey].is_string() &&
         !reward[RewardIdKey].get<std::string>().empty();
}

// The list with an id on every reward; rewards kept before ids existed get one here.
nlohmann::json ReadWithIds(CloudScriptContext& context, PlayerDocument& document) {
  auto pending = document.Read(PlayerDocument::PendingRewards);
  bool changed = false;
  for (auto& reward : pending) {
    if (reward.is_object() && !HasId(reward)) {
      // `reward` refers into `pending`, so ids handed out earlier in this loop are already part of
      // the uniqueness check.
      reward[RewardIdKey] = PendingRewardRules::NewRewardId(context.Random(), pending);
      changed = true;
    }
  }
  // Stored before the list is answered, so an id the game sees here is still found when it
  // collects later.
  if (changed) document.Write(PlayerDocument::PendingRewards, pending);
  return pending;
}

// Grants the pending reward at `index`; false (and it stays pending) when it cannot be granted.
bool CollectAt(CloudScriptContext& context, nlohmann::json& pending, std::size_t index) {
  const auto& reward = pending[index];
  // A null result means nothing was granted, so the reward must stay in the list.
  if (context.GrantReward(reward, SourceOf(reward.value("Source", nlohmann::json()))).is_null()) {
    context.Log("Pending reward " + reward.value(RewardIdKey, std::string()) + " could not be granted; kept");
    return false;
  }
  // The following rewards move down one place, so `index` now names the next one. `reward` must
  // not be used after this.
  pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

CloudScriptOutcome GetPendingRewards(CloudScriptContext& context, const std::optional<nlohmann::json>&) {
  PlayerDocument document(context.Db(), context.Player());
  return CloudScriptOutcome::Answer(ReadWithIds(context, document));
}

CloudScriptOutcome CollectPendingReward(CloudScriptContext& context, const std::optional<nlohmann::json>& argument) {
  if (!argument || !argument->is_string() || argument->get<std::string>().empty() ||
      argument->get<std::string>().size() > 64) {
    return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "A pending reward id is expected");
  }
  // The same collection again shortly after is a replay of a lost answer: answered, not granted.
  if (const auto recent = context.RecentAnswer(Collect, *argument)) return CloudScriptOutcome::Answer(*recent);
  PlayerDocument document(context.Db(), context.Player());
  auto pending = ReadWithIds(context, document);
  const auto id = argument->get<std::string>();
  const auto found = std::find_if(pending.begin(), pending.end(), [&id](const nlohmann::json& reward) {
    return HasId(reward) && reward[RewardIdKey] == id;
  });
  if (found == pending.end()) {
    return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams,
                                      "No pending reward " + id + "; read the list again");
  }
  if (CollectAt(context, pending, static_cast<std::size_t>(found - pending.begin()))) {
    document.Write(PlayerDocument::PendingRewards, pending);
  }
  // Keyed by the reward id, so a repeat for another reward is not mistaken for this one.
  context.RememberAnswer(Collect, *argument, pending);
  return CloudScriptOutcome::Answer(pending);
}

CloudScriptOutcome CollectAllPendingRewards(CloudScriptContext& context, const std::optional<nlohmann::json>&) {
  PlayerDocument document(context.Db(), context.Player());
  auto pending = ReadWithIds(context, document);
  // The index moves on only past a refused reward. With A, B, C and B refused: A goes at 0, B
  // stays at 0, C goes at 1, and the list ends as B.
  for (std::size_t index = 0; index < pending.size();) {
    if (!CollectAt(context, pending, index)) ++index;
  }
  document.Write(PlayerDocument::PendingRewards, pending);
  return CloudScriptOutcome::Answer(pending);
}

} // namespace

std::string PendingRewardRules::NewRewardId(std::mt19937& random, const nlohmann::json& pending) {
  static constexpr char Hex[] = "0123456789abcdef";
  for (;;) {
    std::string id;
    // Sixteen hex digits make 64 random bits; a clash draws a whole new id.
    for (int i = 0; i < 16; ++i) id += Hex[random() % 16];
    const bool taken = std::any_of(pending.begin(), pending.end(), [&id](const nlohmann::json& reward) {
      return HasId(reward) && reward[RewardIdKey] == id;
    });
    if (!taken) return id;
  }
}

void PendingRewardRules::Register(CloudScriptTable& table) {
  table["getPendingRewards"] = GetPendingRewards;
  table[Collect] = CollectPendingReward;
  table["collectAllPendingRewards"] = CollectAllPendingRewards;
}

} // namespace platform::playfab
