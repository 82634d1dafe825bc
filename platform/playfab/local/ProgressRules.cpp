#include "platform/playfab/local/ProgressRules.h"

#include <algorithm>

namespace platform::playfab {

namespace {

enum UnlockError { AlreadyUnlocked = 1, NotEnoughCurrency = 2, UnknownChapter = 3 };

nlohmann::json UnlockAnswer(bool could, int error) { return {{"CouldUnlock", could}, {"ErrorCode", error}}; }

CloudScriptOutcome UnlockDanceValleyChapter(CloudScriptContext& context, const std::optional<nlohmann::json>& argument) {
  if (!argument || !argument->is_number_integer()) {
    return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "A chapter id is expected");
  }
  const int chapterId = argument->get<int>();
  const auto chapters = context.TitleJson("Chapters", nlohmann::json::object()).value("DanceValleyChapters", nlohmann::json::array());
  const auto chapter = std::find_if(chapters.begin(), chapters.end(),
                                    [chapterId](const nlohmann::json& c) { return c.is_object() && c.value("Id", -1) == chapterId; });
  if (chapter == chapters.end()) return CloudScriptOutcome::Answer(UnlockAnswer(false, UnknownChapter));
  auto unlocked = context.Player().ReadOnlyJson("UnlockedDVChapters", nlohmann::json::array());
  if (!unlocked.is_array()) unlocked = nlohmann::json::array();
  if (chapter->value("IsUnlockedByDefault", false) ||
      std::find(unlocked.begin(), unlocked.end(), nlohmann::json(chapterId)) != unlocked.end()) {
    return CloudScriptOutcome::Answer(UnlockAnswer(false, AlreadyUnlocked));
  }
  // The unlock dialog checks and charges the first price only.
  const auto prices = chapter->value("Prices", nlohmann::json::array());
  if (!prices.empty()) {
    const auto& price = prices[0];
    const auto amount = wire::IntIn(price, "Amount", 0, PlayerStore::MaxAmount);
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
  if (context.Player().ReadOnly("DefaultCharactersGranted")) return CloudScriptOutcome::Answer(false);
  for (const auto& id : context.ServerJson("DefaultCharacters", nlohmann::json::array())) {
    if (id.is_string() && context.Player().CountOwned(id.get<std::string>()) == 0) {
      context.Player().GrantItem(id.get<std::string>(), 1);
    }
  }
  context.Player().SetReadOnly("DefaultCharactersGranted", "true");
  return CloudScriptOutcome::Answer(true);
}

bool CanPayAll(CloudScriptContext& context, const nlohmann::json& prices) {
  for (const auto& price : prices) {
    const auto amount = wire::IntIn(price, "Amount", 0, PlayerStore::MaxAmount);
    if (!amount || !price.contains("Name") || !price["Name"].is_string()) return false;
    if (context.Player().Balance(price["Name"].get<std::string>()).value_or(-1) < *amount) return false;
  }
  return true;
}

CloudScriptOutcome CheckIfHasEnergyForMultiplayer(CloudScriptContext& context, const std::optional<nlohmann::json>&) {
  const auto prices = context.TitleJson("MultiplayerSettings", nlohmann::json::object()).value("JoinPrices", nlohmann::json::array());
  return CloudScriptOutcome::Answer(CanPayAll(context, prices));
}

} // namespace

void ProgressRules::Register(CloudScriptTable& table) {
  table["unlockDanceValleyChapter"] = UnlockDanceValleyChapter;
  table["grantDefaultCharacters"] = GrantDefaultCharacters;
  table["checkIfHasEnergyForMultiplayer"] = CheckIfHasEnergyForMultiplayer;
}

} // namespace platform::playfab
