/*
 * Answers the game's calls for entering and finishing multiplayer matches, unlocking chapters and
 * granting the starting characters. Handlers read prices and rewards from title or server JSON,
 * change the player through the context and return an outcome: a malformed argument is refused,
 * while a rule that is not met is answered normally with a negative or empty result. Starting a
 * match pays and opens the "match" run; finishing needs that run and closes it, so every rewarded
 * finish has its own start. Remembered answers give a repeated start or finish its first result
 * again.
 */
#include "platform/playfab/local/ProgressRules.h"

#include "platform/playfab/local/QuestCounters.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace platform::playfab {

namespace {

// These numbers go out unchanged as ErrorCode, and 0 is the code of a successful unlock, so no
// error may use it.
enum UnlockError { AlreadyUnlocked = 1, NotEnoughCurrency = 2, UnknownChapter = 3 };

nlohmann::json UnlockAnswer(bool could, int error) { return {{"CouldUnlock", could}, {"ErrorCode", error}}; }

CloudScriptOutcome UnlockDanceValleyChapter(CloudScriptContext& context,
                                            const std::optional<nlohmann::json>& argument) {
  if (!argument || !argument->is_number_integer()) {
    return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "A chapter id is expected");
  }
  const int chapterId = argument->get<int>();
  const auto chapters =
      context.TitleJson("Chapters", nlohmann::json::object()).value("DanceValleyChapters", nlohmann::json::array());
  const auto chapter = std::find_if(chapters.begin(), chapters.end(), [chapterId](const nlohmann::json& c) {
    return c.is_object() && c.value("Id", -1) == chapterId;
  });
  // An unknown chapter is an ordinary answer with code 3, not a refusal; only an argument that is
  // not an integer is refused.
  if (chapter == chapters.end()) return CloudScriptOutcome::Answer(UnlockAnswer(false, UnknownChapter));
  auto unlocked = context.Player().ReadOnlyJson("UnlockedDVChapters", nlohmann::json::array());
  // A stored value that is JSON but not a list counts as no unlocks, so the push_back below always
  // works on an array.
  if (!unlocked.is_array()) unlocked = nlohmann::json::array();
  // Tested before the price, so a chapter that is open by default or already bought is never
  // charged. JSON numbers compare by value, so an id read back from storage matches the int.
  if (chapter->value("IsUnlockedByDefault", false) ||
      std::find(unlocked.begin(), unlocked.end(), nlohmann::json(chapterId)) != unlocked.end()) {
    return CloudScriptOutcome::Answer(UnlockAnswer(false, AlreadyUnlocked));
  }
  // The unlock dialog checks and charges the first price only.
  const auto prices = chapter->value("Prices", nlohmann::json::array());
  // A chapter without prices is free and goes straight to the unlock.
  if (!prices.empty()) {
    const auto& price = prices[0];
    const auto amount = wire::IntIn(price, "Amount", 0, PlayerStore::MaxAmount);
    // Spend comes last in the condition, so the wallet is touched only once amount and name are
    // known to be valid, and a short balance leaves it unchanged. A malformed price gets the same
    // answer as a short balance, so a broken entry does not open the chapter for nothing.
    if (!amount || !price.contains("Name") || !price["Name"].is_string() ||
        !context.Player().Spend(price["Name"].get<std::string>(), *amount)) {
      return CloudScriptOutcome::Answer(UnlockAnswer(false, NotEnoughCurrency));
    }
  }
  unlocked.push_back(chapterId);
  context.Player().SetReadOnly("UnlockedDVChapters", unlocked.dump());
  return CloudScriptOutcome::Answer(UnlockAnswer(true, 0));
}

// The starting dancers, once per account.
CloudScriptOutcome GrantDefaultCharacters(CloudScriptContext& context, const std::optional<nlohmann::json>&) {
  // The flag, not the inventory, decides whether the grant has run, so a starting character lost
  // later is not handed out again.
  if (context.Player().ReadOnly("DefaultCharactersGranted")) return CloudScriptOutcome::Answer(false);
  for (const auto& id : context.ServerJson("DefaultCharacters", nlohmann::json::array())) {
    // A character the player already holds is skipped, so the grant adds no second copy.
    if (id.is_string() && context.Player().CountOwned(id.get<std::string>()) == 0) {
      context.Player().GrantItem(id.get<std::string>(), 1);
    }
  }
  context.Player().SetReadOnly("DefaultCharactersGranted", "true");
  return CloudScriptOutcome::Answer(true);
}

// Looks at balances without taking anything. An empty price list is payable, and one malformed
// price makes the whole list unpayable.
bool CanPayAll(CloudScriptContext& context, const nlohmann::json& prices) {
  for (const auto& price : prices) {
    const auto amount = wire::IntIn(price, "Amount", 0, PlayerStore::MaxAmount);
    if (!amount || !price.contains("Name") || !price["Name"].is_string()) return false;
    // A code that is no currency counts as -1, so it fails even a price of 0, while a real
    // currency with balance 0 passes it.
    if (context.Player().Balance(price["Name"].get<std::string>()).value_or(-1) < *amount) return false;
  }
  return true;
}

// Only a preview: nothing is reserved, and StartMultiplayerMatch decides again when it takes the
// price.
CloudScriptOutcome CheckIfHasEnergyForMultiplayer(CloudScriptContext& context, const std::optional<nlohmann::json>&) {
  const auto prices =
      context.TitleJson("MultiplayerSettings", nlohmann::json::object()).value("JoinPrices", nlohmann::json::array());
  return CloudScriptOutcome::Answer(CanPayAll(context, prices));
}

// The entry price is taken here (rooms can be left before a match starts); a replay of the same
// start inside the replay window is answered again without a second charge.
CloudScriptOutcome StartMultiplayerMatch(CloudScriptContext& context, const std::optional<nlohmann::json>&) {
  // The call has no argument to tell one start from another, so all starts share the null key.
  const nlohmann::json key = nullptr;
  // Both conditions matter: once the match is finished its run is closed, so a new start is
  // charged even if the previous answer is still remembered.
  if (const auto recent = context.RecentAnswer("startMultiplayerMatch", key); recent && context.OpenRun("match")) {
    return CloudScriptOutcome::Answer(*recent);
  }
  const auto prices =
      context.TitleJson("MultiplayerSettings", nlohmann::json::object()).value("JoinPrices", nlohmann::json::array());
  if (!context.Pay(prices)) {
    context.Log("The entry price cannot be paid");
    return CloudScriptOutcome::Answer(false);
  }
  // Opened only after the payment went through; without this run FinishMultiplayerMatch pays no
  // reward.
  context.OpenRunSet("match", {{"Prices", prices}});
  context.RememberAnswer("startMultiplayerMatch", key, true);
  return CloudScriptOutcome::Answer(true);
}

// One finish per started match: rewards by place, and the played and won counts in "MS".
CloudScriptOutcome FinishMultiplayerMatch(CloudScriptContext& context, const std::optional<nlohmann::json>& argument) {
  if (!argument || !argument->is_object())
    return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "An object is expected");
  const auto place = wire::IntIn(*argument, "PlayerPlace", INT_MIN, INT_MAX);
  const auto players = wire::IntIn(*argument, "AmountOfPlayers", INT_MIN, INT_MAX);
  if (!place || !players) {
    return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "PlayerPlace and AmountOfPlayers are required");
  }
  // Looked up before the run is checked, because the first finish has closed the run and a repeat
  // would otherwise get an empty list instead of its rewards.
  if (const auto recent = context.RecentAnswer("finishMultiplayerMatch", *argument))
    return CloudScriptOutcome::Answer(*recent);
  if (!context.OpenRun("match")) {
    context.Log("No match was started");
    return CloudScriptOutcome::Answer(nlohmann::json::array());
  }
  // Closed before the place is checked, so an impossible result uses up the match and cannot be
  // followed by a second try with another place.
  context.CloseRun("match");
  const int roomSize = context.TitleJson("MultiplayerSettings", nlohmann::json::object()).value("MaxPlayersInRoom", 4);
  // Requires 1 <= place <= players <= room size. In a room of 4, place 3 of 2 and place 1 of 5 are
  // both turned down.
  if (*place < 1 || *place > *players || *players > roomSize) {
    context.Log("Place " + std::to_string(*place) + " of " + std::to_string(*players) + " is not possible");
    return CloudScriptOutcome::Answer(nlohmann::json::array());
  }
  nlohmann::json rewards = nlohmann::json::array();
  for (const auto& row : context.ServerJson("MultiplayerRewards", nlohmann::json::array())) {
    if (!row.is_object() || row.value("Place", 0) != *place) continue;
    for (const auto& reward : row.value("Rewards", nlohmann::json::array())) {
      const auto granted = context.GrantReward(reward, wire::SocialHub);
      if (!granted.is_null()) rewards.push_back(granted);
    }
  }
  auto stats = context.Player().ReadOnlyJson("MS", nlohmann::json::object());
  if (!stats.is_object()) stats = nlohmann::json::object();
  stats["MP"] = stats.value("MP", std::uint64_t{0}) + 1;
  // Only first place counts as won: with MP 4 and MW 1, a win stores 5 and 2, and any other place
  // stores 5 and 1.
  stats["MW"] = stats.value("MW", std::uint64_t{0}) + (*place == 1 ? 1 : 0);
  context.Player().SetReadOnly("MS", stats.dump());
  std::vector<std::string> counters = {"FirstMultiplayerDance", "DailyMultiplayerDance"};
  if (*place == 1) counters.push_back("MultiplayerFirstPlace");
  QuestCounters(context.Player()).Count(counters);
  // Remembered under the whole argument, so only a repeat with the same content gets these rewards
  // back.
  context.RememberAnswer("finishMultiplayerMatch", *argument, rewards);
  return CloudScriptOutcome::Answer(rewards);
}

} // namespace

void ProgressRules::Register(CloudScriptTable& table) {
  table["startMultiplayerMatch"] = StartMultiplayerMatch;
  table["finishMultiplayerMatch"] = FinishMultiplayerMatch;
  table["unlockDanceValleyChapter"] = UnlockDanceValleyChapter;
  table["grantDefaultCharacters"] = GrantDefaultCharacters;
  table["checkIfHasEnergyForMultiplayer"] = CheckIfHasEnergyForMultiplayer;
}

} // namespace platform::playfab
