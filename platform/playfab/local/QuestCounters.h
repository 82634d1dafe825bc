#pragma once

#include "platform/playfab/local/PlayerStore.h"

#include <cstdint>
#include <vector>
#include <optional>
#include <string>

namespace platform::playfab {

// What the server itself has seen of a player's quest counters (the quest names of the title's
// "Quests"): level completions it recorded, matches it finished, purchases it made, trainings and
// equipment it saved. Kept in read-only "QuestCounters" as totals for ever and for the current
// UTC day, so quest claims can be checked against them.
class QuestCounters {
public:
  explicit QuestCounters(PlayerStore& player);

  // One report for each name.
  void Count(const std::vector<std::string>& names);
  // Reports seen for ever (regular quests) or today (daily quests); nothing for a name the
  // server does not see.
  std::optional<std::int64_t> Reports(const std::string& name, bool today);

  // Whether the server sees the counter (the rest it must take on the client's word).
  static bool IsObserved(const std::string& name);
  // Counters that the game has but no server call shows.
  static bool IsClientOnly(const std::string& name);

private:
  PlayerStore& player;
};

} // namespace platform::playfab
