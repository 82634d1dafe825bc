/*
 * Gives a player every character, trainer or level, or changes a currency balance, through four
 * CloudScript functions. Each one asks the context whether this is a debug server before it does
 * anything else, and refuses with CloudScriptForbidden if not. Register enters them in the table
 * on any server, so that check at the start of each function is what holds them back. Changes go
 * through context.Player(), and levels and chapters come from the server and title data.
 */
#include "platform/playfab/local/DebugRules.h"

namespace platform::playfab {

namespace {

CloudScriptOutcome Forbidden(const char* name) {
  return CloudScriptOutcome::Refuse(PlayFabErrorCode::CloudScriptForbidden,
                                    std::string(name) + " answers only on a debug server");
}

// Grants one of every catalog item of the class that the player does not hold yet.
void GrantAllOfClass(CloudScriptContext& context, const char* itemClass) {
  // The ids are collected first, so the query is read to its end before the first grant. Items
  // already owned are passed over, so a second call adds nothing.
  std::vector<std::string> ids;
  auto query = context.Db().Prepare(
      "SELECT item_id FROM catalog WHERE json_extract(json, '$.ItemClass') = ?1 ORDER BY position");
  query.Bind(1, itemClass);
  while (query.Step()) ids.push_back(query.Text(0));
  for (const auto& id : ids) {
    if (context.Player().CountOwned(id) == 0) context.Player().GrantItem(id, 1);
  }
}

CloudScriptOutcome UnlockAllCharacters(CloudScriptContext& context, const std::optional<nlohmann::json>&) {
  if (!context.IsDebugServer()) return Forbidden("unlockAllCharacters");
  GrantAllOfClass(context, "Character");
  return CloudScriptOutcome::Answer(true);
}

CloudScriptOutcome UnlockAllTrainers(CloudScriptContext& context, const std::optional<nlohmann::json>&) {
  if (!context.IsDebugServer()) return Forbidden("unlockAllTrainers");
  GrantAllOfClass(context, "Personnel");
  return CloudScriptOutcome::Answer(true);
}

CloudScriptOutcome UnlockAllLevels(CloudScriptContext& context, const std::optional<nlohmann::json>&) {
  if (!context.IsDebugServer()) return Forbidden("unlockAllLevels");
  // Existing records are kept as they are and only missing levels are added. A stored value that
  // is not an array is replaced by an empty one.
  auto completed = context.Player().ReadOnlyJson("CompletedLevels", nlohmann::json::array());
  if (!completed.is_array()) completed = nlohmann::json::array();
  for (const auto& level : context.ServerJson("Levels", nlohmann::json::array())) {
    const int id = level.value("Id", -1);
    // The two defaults differ on purpose: a level without an id reads as -1 and a record without
    // one as -2, so two missing ids never count as a match.
    const bool known = std::any_of(completed.begin(), completed.end(),
                                   [id](const nlohmann::json& e) { return e.is_object() && e.value("Id", -2) == id; });
    if (!known) completed.push_back({{"Id", id}, {"R", "S"}, {"A", 1}, {"CA", nlohmann::json::array()}});
  }
  context.Player().SetReadOnly("CompletedLevels", completed.dump());
  const auto chapters = context.TitleJson("Chapters", nlohmann::json::object());
  // Unlike the levels, both chapter lists are rebuilt from title data and overwrite what the
  // player had. If "Chapters" lacks a list, an empty array is stored.
  nlohmann::json story = nlohmann::json::array();
  for (const auto& chapter : chapters.value("StoryChapters", nlohmann::json::array()))
    story.push_back(chapter.value("Id", 0));
  nlohmann::json valley = nlohmann::json::array();
  for (const auto& chapter : chapters.value("DanceValleyChapters", nlohmann::json::array()))
    valley.push_back(chapter.value("Id", 0));
  context.Player().SetReadOnly("CompletedChapters", story.dump());
  context.Player().SetReadOnly("UnlockedDVChapters", valley.dump());
  return CloudScriptOutcome::Answer(true);
}

CloudScriptOutcome AddResources(CloudScriptContext& context, const std::optional<nlohmann::json>& argument) {
  if (!context.IsDebugServer()) return Forbidden("addResources");
  if (!argument || !argument->is_object() || !argument->contains("CurrencyId") ||
      !(*argument)["CurrencyId"].is_string()) {
    return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "CurrencyId, Amount and Increase are required");
  }
  const auto code = (*argument)["CurrencyId"].get<std::string>();
  const auto amount = wire::IntIn(*argument, "Amount", 0, PlayerStore::MaxAmount);
  if (!amount || !context.Player().IsCurrency(code)) {
    return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "Unknown currency or amount out of range");
  }
  auto& player = context.Player();
  if (argument->value("Increase", true)) {
    // Only the room left below MaxBalance is added: with 10 left, an amount of 50 adds 10. Without
    // an "Increase" member the call adds.
    const std::int64_t room = PlayerStore::MaxBalance - player.Balance(code).value_or(0);
    player.Add(code, std::min(*amount, room));
  } else {
    player.Spend(code, std::min(*amount, player.Balance(code).value_or(0))); // never below zero
  }
  // The balance is read again after the change, so the answer shows the effect of a capped amount.
  return CloudScriptOutcome::Answer(player.Balance(code).value_or(0));
}

} // namespace

void DebugRules::Register(CloudScriptTable& table) {
  table["unlockAllCharacters"] = UnlockAllCharacters;
  table["unlockAllTrainers"] = UnlockAllTrainers;
  table["unlockAllLevels"] = UnlockAllLevels;
  table["addResources"] = AddResources;
}

} // namespace platform::playfab
