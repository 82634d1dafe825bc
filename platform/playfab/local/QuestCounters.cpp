/*
 * Keeps a player's quest counters in one read-only JSON record with two sets of counts, "Total"
 * and "Today", the latter valid only for the stored "Day". Count raises both sets and starts
 * "Today" afresh when the day has changed; Reports reads one of them and treats a stale day as
 * zero without writing anything. The two name lists decide what Reports answers for and what
 * callers may take on trust.
 */
#include "platform/playfab/local/QuestCounters.h"

#include <algorithm>
#include <iterator>

namespace platform::playfab {

namespace {

constexpr const char* Key = "QuestCounters";
constexpr std::int64_t MillisecondsPerDay = 86'400'000;

// Counters the server advances itself (see the rules that call Count).
constexpr const char* Observed[] = {
    "CompleteLevel1",          "CompleteLevel4",        "CompleteLevel6",        "DailyCompleteStoryLevel5",
    "DailyCompleteStoryLevel", "DailyCompleteDVLevel5", "DailyCompleteDVLevel",  "DailyCompleteHeroicLevel5",
    "WaterfallPlayed",         "ScoreSMarks",           "ScoreSMarks3",          "ScoreSMarks5",
    "FirstMultiplayerDance",   "DailyMultiplayerDance", "MultiplayerFirstPlace", "BuySomething",
    "DailyBuySomething2",      "BuySomething1000",      "LevelUpLevel2",         "LevelUpLevel3",
    "DailyLevelUpCharacter2",  "DailyLevelUpPersonnel", "DailyLevelUpAbility",   "DailyEquipItem1"};
// Counters of the game that no call to the server shows ("DailyFinishAllDaily" is checked against
// the server's own record of claimed dailies).
constexpr const char* ClientOnly[] = {"CollectExp25",
                                      "CollectExp75",
                                      "UpgradeEnergyLimiter150",
                                      "UpgradeSkillAttribute3",
                                      "UpgradeTechniqueAttribute7",
                                      "PlayOneDanceValleyLevel"};

// Comparing with a std::string compares the text, not the pointers.
bool Listed(const char* const* begin, const char* const* end, const std::string& name) {
  return std::any_of(begin, end, [&name](const char* listed) { return name == listed; });
}

} // namespace

QuestCounters::QuestCounters(PlayerStore& playerIn) : player(playerIn) {}

bool QuestCounters::IsObserved(const std::string& name) {
  return Listed(std::begin(Observed), std::end(Observed), name);
}
bool QuestCounters::IsClientOnly(const std::string& name) {
  return Listed(std::begin(ClientOnly), std::end(ClientOnly), name);
}

// Names are not checked against Observed: one missing there is stored, but Reports gives nothing
// for it, so a new counter has to be added to that list too. A name given twice counts twice.
void QuestCounters::Count(const std::vector<std::string>& names) {
  auto record = player.ReadOnlyJson(Key, nlohmann::json::object());
  if (!record.is_object()) record = nlohmann::json::object();
  // Whole days since the epoch, so the day changes at midnight UTC: 86,399,999 ms is still day 0
  // and 86,400,000 ms is day 1.
  const std::int64_t day = player.Now() / MillisecondsPerDay;
  // A missing or damaged "Today" is replaced just like an old one, while "Total" is kept.
  if (record.value("Day", std::int64_t{-1}) != day || !record.contains("Today") || !record["Today"].is_object()) {
    record["Day"] = day;
    record["Today"] = nlohmann::json::object();
  }
  if (!record.contains("Total") || !record["Total"].is_object()) record["Total"] = nlohmann::json::object();
  for (const auto& name : names) {
    for (const char* period : {"Total", "Today"}) {
      auto& counts = record[period];
      // A count that is absent or not an integer starts from 0. With "Total" at 7 and nothing yet
      // today, one report stores 8 and 1.
      const auto current =
          counts.contains(name) && counts[name].is_number_integer() ? counts[name].get<std::int64_t>() : 0;
      counts[name] = std::min<std::int64_t>(current + 1, PlayerStore::MaxBalance);
    }
  }
  player.SetReadOnly(Key, record.dump());
}

std::optional<std::int64_t> QuestCounters::Reports(const std::string& name, bool today) {
  // Nothing means the server cannot tell, which differs from 0, an observed counter with no
  // reports yet.
  if (!IsObserved(name)) return std::nullopt;
  const auto record = player.ReadOnlyJson(Key, nlohmann::json::object());
  if (!record.is_object()) return 0;
  // Count clears "Today" only on its next write, so until then yesterday's numbers are still
  // stored and must not be read as today's.
  if (today && record.value("Day", std::int64_t{-1}) != player.Now() / MillisecondsPerDay) return 0;
  const auto counts = record.value(today ? "Today" : "Total", nlohmann::json::object());
  return counts.is_object() && counts.contains(name) && counts[name].is_number_integer()
             ? counts[name].get<std::int64_t>()
             : 0;
}

} // namespace platform::playfab
