/*
 * Decides and grants quest, daily check-in and timed rewards, keeping the state of each in
 * read-only player data. Quest claims are checked against the claims already recorded, the
 * player's level and QuestCounters; "QuestRewards" is shared by claiming and by the daily refresh,
 * which use separate day fields. The check-in handlers all go through Tracker, which applies
 * missed days, and CheckData, which shapes the answer. Timed rewards walk a repeating chain by a
 * stored index and due time. A claim that is not allowed is answered without a reward and leaves
 * the state as it was.
 */
#include "platform/playfab/local/RewardRules.h"

#include "platform/playfab/client/PlayFabTime.h"
#include "platform/playfab/local/PlayerDocument.h"
#include "platform/playfab/local/QuestCounters.h"

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

namespace platform::playfab {

namespace {

constexpr std::size_t MaxQuestsPerClaim = 50;

// Gives an empty list when the record, the key or the type is wrong, so callers can search and
// append without checks.
nlohmann::json IdList(const nlohmann::json& record, const char* key) {
  const auto list = record.is_object() ? record.value(key, nlohmann::json::array()) : nlohmann::json::array();
  return list.is_array() ? list : nlohmann::json::array();
}

// JSON numbers compare by value, so an id parsed from storage as unsigned still equals the int.
bool Holds(const nlohmann::json& list, int id) {
  return std::find(list.begin(), list.end(), nlohmann::json(id)) != list.end();
}

// The server's own record of rewarded quests: regular ids for ever, daily ids for the current UTC
// day ("Day").
nlohmann::json QuestRecord(CloudScriptContext& context) {
  auto record = context.Player().ReadOnlyJson("QuestRewards", nlohmann::json::object());
  if (!record.is_object()) record = nlohmann::json::object();
  // The old dailies are dropped only in the returned copy; CompleteQuests makes it permanent by
  // saving the record with the new "Day".
  if (record.value("Day", std::int64_t{-1}) != context.DayIndex()) {
    record["Daily"] = nlohmann::json::array();
  }
  return record;
}

constexpr const char* AllDailiesName = "DailyFinishAllDaily";

// The type may be given as the text "Daily" or as the number 1; a quest without a type is regular.
bool IsDailyQuest(const nlohmann::json& quest) {
  const auto type = quest.value("QuestType", nlohmann::json("Regular"));
  return type == "Daily" || type == 1;
}

std::string QuestNameOf(const nlohmann::json& quest) {
  return quest.contains("QuestName") && quest["QuestName"].is_string() ? quest["QuestName"].get<std::string>()
                                                                       : std::string();
}

// Whether the quest is done by what the server has seen: its counter reached the goal (for ever
// for regular quests, today for daily ones); the all-dailies quest by the dailies claimed today.
// Counters no server call shows are taken on the client's word.
bool IsQuestDone(CloudScriptContext& context, const nlohmann::json& quest, const nlohmann::json& dailyToday,
                 const nlohmann::json& quests) {
  const std::string name = QuestNameOf(quest);
  // A goal of 0 or less is raised to 1, so an observed quest always needs at least one report.
  const std::int64_t goal = std::max<std::int64_t>(1, quest.value("GoalReports", std::int64_t{1}));
  if (name == AllDailiesName) {
    // Counts the claimed ids that still belong to a known quest other than the all-dailies quest
    // itself. With a goal of 3, two claimed dailies are not enough.
    const auto others = std::count_if(dailyToday.begin(), dailyToday.end(), [&quests](const nlohmann::json& id) {
      const auto claimed = std::find_if(quests.begin(), quests.end(), [&id](const nlohmann::json& q) {
        return q.is_object() && q.value("Id", nlohmann::json()) == id;
      });
      return claimed != quests.end() && QuestNameOf(*claimed) != AllDailiesName;
    });
    return others >= goal;
  }
  if (QuestCounters::IsClientOnly(name)) return true;
  const auto reports = QuestCounters(context.Player()).Reports(name, IsDailyQuest(quest));
  // A name on neither counter list has no reports, so such a quest, or one without a name, cannot
  // be claimed.
  return reports && *reports >= goal;
}

CloudScriptOutcome CompleteQuests(CloudScriptContext& context, const std::optional<nlohmann::json>& argument) {
  // The list is checked as a whole before anything is granted, so one entry that is not an integer
  // refuses the entire claim.
  if (!argument || !argument->is_array() || argument->size() > MaxQuestsPerClaim ||
      !std::all_of(argument->begin(), argument->end(),
                   [](const nlohmann::json& id) { return id.is_number_integer(); })) {
    return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "A list of quest ids is expected");
  }
  const auto quests = context.TitleJson("Quests", nlohmann::json::array());
  auto record = QuestRecord(context);
  auto regular = IdList(record, "Regular");
  auto daily = IdList(record, "Daily");
  const int level = context.PlayerLevel();
  auto definition = [&quests](int id) {
    // A quest without an "Id" reads as INT_MIN, so it does not match ordinary ids.
    return std::find_if(quests.begin(), quests.end(),
                        [id](const nlohmann::json& q) { return q.is_object() && q.value("Id", INT_MIN) == id; });
  };
  // The all-dailies quest after the others, so that one claim of every done quest counts them.
  std::vector<int> ids;
  for (const auto& id : *argument) ids.push_back(id.get<int>());
  // The partition is stable, so the other quests keep the order of the claim. Unknown ids stay in
  // front with them and are logged in the loop below.
  std::stable_partition(ids.begin(), ids.end(), [&](int id) {
    const auto quest = definition(id);
    return quest == quests.end() || QuestNameOf(*quest) != AllDailiesName;
  });
  nlohmann::json granted = nlohmann::json::array();
  for (const int id : ids) {
    const auto quest = definition(id);
    if (quest == quests.end()) {
      context.Log("Quest " + std::to_string(id) + " does not exist");
      continue;
    }
    const bool isDaily = IsDailyQuest(*quest);
    // A reference, so every claim is added to the list that the next ids are checked against. An
    // id sent twice in one call is rewarded once.
    auto& rewarded = isDaily ? daily : regular;
    if (Holds(rewarded, id)) {
      context.Log("Quest " + std::to_string(id) + " was already rewarded");
      continue;
    }
    if (level < quest->value("MinLevel", 0) || level > quest->value("MaxLevel", INT_MAX)) {
      context.Log("Quest " + std::to_string(id) + " is not for this level");
      continue;
    }
    // Gets the live daily list, including dailies claimed earlier in this same loop. With a goal
    // of 3 and one daily claimed before, two more in this call are enough for the all-dailies
    // quest.
    if (!IsQuestDone(context, *quest, daily, quests)) {
      context.Log("Quest " + std::to_string(id) + " is not done");
      continue;
    }
    // Recorded whether or not each reward can be granted; one that yields null is only left out of
    // the answer.
    rewarded.push_back(id);
    for (const auto& reward : quest->value("Rewards", nlohmann::json::array())) {
      const auto given = context.GrantReward(reward, isDaily ? wire::DailyQuest : wire::RegularQuest);
      if (!given.is_null()) granted.push_back(given);
    }
  }
  record["Regular"] = regular;
  record["Daily"] = daily;
  // Saved together with the cleaned daily list. Without the new day, QuestRecord would empty the
  // list on the next call and the dailies could be claimed again.
  record["Day"] = context.DayIndex();
  context.Player().SetReadOnly("QuestRewards", record.dump());
  return CloudScriptOutcome::Answer(granted);
}

// Renewing the dailies is the game's business; the day's claimed dailies stay claimed whatever
// it does, so a daily is rewarded once per UTC day.
CloudScriptOutcome TryRefreshDailyQuests(CloudScriptContext& context, const std::optional<nlohmann::json>&) {
  auto record = context.Player().ReadOnlyJson("QuestRewards", nlohmann::json::object());
  if (!record.is_object()) record = nlohmann::json::object();
  // "RefreshedDay" is kept apart from "Day", so a refresh neither clears the claimed dailies nor
  // makes old ones look like today's. The first call of a UTC day answers true and later ones
  // false.
  const bool refresh = record.value("RefreshedDay", std::int64_t{-1}) != context.DayIndex();
  if (refresh) {
    record["RefreshedDay"] = context.DayIndex();
    context.Player().SetReadOnly("QuestRewards", record.dump());
  }
  return CloudScriptOutcome::Answer({{"CanRefresh", refresh}, {"NextRefreshDate", FormatUtc(context.NextDayStart())}});
}

// Check-in tracker: "Streak" rewards collected in a row and "LastDay" the UTC day of the last one.
// A missed day starts the streak again inside the check, so the game never has to zero it.
enum CheckInStatus { Due = 1, CollectedToday = 2 };

nlohmann::json Tracker(CloudScriptContext& context) {
  auto tracker = context.Player().ReadOnlyJson("CheckInTracker", nlohmann::json::object());
  if (!tracker.is_object()) tracker = nlohmann::json::object();
  const auto last = tracker.value("LastDay", std::int64_t{-2});
  // On day 100 a last reward on day 99 keeps the streak, while day 98 or earlier sets it to 0. The
  // default of -2 makes a player without a record start from 0 as well. The change is only in the
  // returned copy until a caller saves it.
  if (last < context.DayIndex() - 1) tracker["Streak"] = 0;
  return tracker;
}

// Derives the whole answer from "LastDay", so it must be called again after the tracker changes.
// When a reward is due the next grant time is now, otherwise the start of the next day.
nlohmann::json CheckData(CloudScriptContext& context, const nlohmann::json& tracker) {
  const bool due = tracker.value("LastDay", std::int64_t{-2}) < context.DayIndex();
  return {{"CanHaveReward", due},
          {"Streak", tracker.value("Streak", 0)},
          {"Status", due ? Due : CollectedToday},
          {"NextEligibleGrant", FormatUtc(due ? context.Now() : context.NextDayStart())}};
}

CloudScriptOutcome CheckIfCanHaveDailyReward(CloudScriptContext& context, const std::optional<nlohmann::json>&) {
  return CloudScriptOutcome::Answer(CheckData(context, Tracker(context)));
}

CloudScriptOutcome TryGetDailyReward(CloudScriptContext& context, const std::optional<nlohmann::json>&) {
  auto tracker = Tracker(context);
  auto answer = CheckData(context, tracker);
  if (!answer["CanHaveReward"].get<bool>()) {
    context.Log("Today's reward was already collected");
    return CloudScriptOutcome::Answer(answer);
  }
  const auto table = context.TitleJson("ProgressiveRewardTable", nlohmann::json::array());
  if (!table.is_array() || table.empty()) {
    context.Log("No daily reward table");
    return CloudScriptOutcome::Answer(answer);
  }
  const int streak = tracker.value("Streak", 0);
  // The table repeats: with 7 entries, a streak of 6 takes the last one, 7 the first again and 8
  // the second.
  const auto& day = table[static_cast<std::size_t>(streak) % table.size()];
  const auto reward = context.GrantReward(day, wire::DailyReward);
  if (reward.is_null()) {
    // A broken table entry must not eat the day: nothing is recorded, the player may try again.
    context.Log("The daily reward could not be granted");
    return CloudScriptOutcome::Answer(answer);
  }
  // The stored streak stays at or below INT_MAX - 1, so adding 1 to it the next time cannot
  // overflow.
  tracker["Streak"] = std::min(streak + 1, INT_MAX - 1);
  tracker["LastDay"] = context.DayIndex();
  context.Player().SetReadOnly("CheckInTracker", tracker.dump());
  // Rebuilt from the updated tracker, so the answer shows the new streak, the collected status and
  // tomorrow as the next date.
  answer = CheckData(context, tracker);
  answer["Reward"] = reward;
  return CloudScriptOutcome::Answer(answer);
}

CloudScriptOutcome SetZeroTracker(CloudScriptContext& context, const std::optional<nlohmann::json>&) {
  auto tracker = Tracker(context);
  // "LastDay" is left alone, so zeroing the streak does not make a reward collected today
  // available again.
  tracker["Streak"] = 0;
  context.Player().SetReadOnly("CheckInTracker", tracker.dump());
  return CloudScriptOutcome::Answer(true);
}

std::int64_t AccountCreated(CloudScriptContext& context) {
  auto query = context.Db().Prepare("SELECT created FROM players WHERE id = ?1");
  query.Bind(1, context.Player().PlayerId());
  // Without a player row the current time stands in, so the first wait starts now.
  return query.Step() ? query.Int(0) : context.Now();
}

// A missing or non-numeric wait counts as 0 and is then raised to the minimum: 0 and 0.5 both give
// 1000 ms, 90 gives 90,000 ms. The upper limit is 366 days.
std::int64_t WaitMs(const nlohmann::json& step) {
  const double seconds = step.is_object() && step.contains("SecondsToWait") && step["SecondsToWait"].is_number()
                             ? step["SecondsToWait"].get<double>()
                             : 0.0;
  // At least a second, so the game's timer never loops on a due time in the past.
  return static_cast<std::int64_t>(std::clamp(seconds, 1.0, 366.0 * 86400.0) * 1000.0);
}

// The chain repeats from its first step after the last one.
CloudScriptOutcome TryGetTimedReward(CloudScriptContext& context, const std::optional<nlohmann::json>&) {
  const auto chain =
      context.TitleJson("TimedRewards", nlohmann::json::object()).value("RewardsData", nlohmann::json::array());
  auto state = context.Player().ReadOnlyJson("TimedRewards", nlohmann::json::object());
  if (!state.is_object()) state = nlohmann::json::object();
  if (!chain.is_array() || chain.empty()) {
    context.Log("No timed rewards are set");
    return CloudScriptOutcome::Answer({{"NextRewardIndex", 0},
                                       {"GetReward", false},
                                       {"Rewards", nlohmann::json::array()},
                                       {"TimeOfNextReward", FormatUtc(context.NextDayStart())}});
  }
  int index = state.value("Index", 0);
  // The stored index may lie beyond a chain that has since become shorter; it then starts over
  // rather than reading past the end.
  if (index < 0 || static_cast<std::size_t>(index) >= chain.size()) index = 0;
  // Used for a player with no stored time: the first reward is due one wait after the account was
  // created. A stored time that cannot be parsed falls back to it too.
  std::int64_t due = AccountCreated(context) + WaitMs(chain[index]);
  if (state.contains("TimeOfNextReward") && state["TimeOfNextReward"].is_string()) {
    due = ParseUtc(state["TimeOfNextReward"].get<std::string>()).value_or(due);
  }
  // Too early: the same index and due time are answered and nothing is written, so asking often
  // does not move the timer.
  if (context.Now() < due) {
    return CloudScriptOutcome::Answer({{"NextRewardIndex", index},
                                       {"GetReward", false},
                                       {"Rewards", nlohmann::json::array()},
                                       {"TimeOfNextReward", FormatUtc(due)}});
  }
  nlohmann::json rewards = nlohmann::json::array();
  for (const auto& reward : chain[index].value("Rewards", nlohmann::json::array())) {
    const auto given = context.GrantReward(reward, wire::TimedReward);
    if (!given.is_null()) rewards.push_back(given);
  }
  // The remainder wraps the chain: with 3 steps, index 2 is followed by 0, and a single step
  // follows itself.
  const int next = static_cast<int>((static_cast<std::size_t>(index) + 1) % chain.size());
  // The next wait runs from this claim, not from the time the reward fell due, so a long absence
  // yields one reward rather than a backlog.
  const auto nextTime = FormatUtc(context.Now() + WaitMs(chain[next]));
  context.Player().SetReadOnly("TimedRewards", nlohmann::json{{"Index", next}, {"TimeOfNextReward", nextTime}}.dump());
  return CloudScriptOutcome::Answer(
      {{"NextRewardIndex", next}, {"GetReward", true}, {"Rewards", rewards}, {"TimeOfNextReward", nextTime}});
}

} // namespace

void RewardRules::Register(CloudScriptTable& table) {
  table["completeQuests"] = CompleteQuests;
  table["tryRefreshDailyQuests"] = TryRefreshDailyQuests;
  table["checkIfCanHaveDailyReward"] = CheckIfCanHaveDailyReward;
  table["tryGetDailyReward"] = TryGetDailyReward;
  table["setZeroTracker"] = SetZeroTracker;
  table["tryGetTimedReward"] = TryGetTimedReward;
}

} // namespace platform::playfab
