#include "platform/playfab/local/LevelRules.h"

#include "engine/core/Debug.h"
#include "platform/playfab/local/FriendRecords.h"
#include "platform/playfab/local/QuestCounters.h"

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

namespace platform::playfab {

namespace {

// Refusal codes of a level start beyond the two the game names (-1 none, 1 out of energy).
enum StartRefusal { UnknownLevel = 2, LevelLocked = 3, FriendUnavailable = 4 };

nlohmann::json StartAnswer(bool canStart, int errorCode) {
  nlohmann::json code = errorCode;
  if (errorCode == -1) code = "None";
  if (errorCode == 1) code = "NotEnoughEnergy";
  return {{"CanStart", canStart}, {"ErrorCode", code}};
}

bool AreFriends(CloudScriptContext& context, const std::string& friendId) {
  return FriendRecords(context.Db()).AreFriends(context.Player().PlayerId(), friendId);
}

int LetterOf(const nlohmann::json& value, int fallback) {
  if (value.is_number_integer()) return value.get<int>();
  return wire::ParseLetter(value).value_or(fallback);
}

CloudScriptOutcome StartStoryLevel(CloudScriptContext& context, const std::optional<nlohmann::json>& argument) {
  if (!argument || !argument->is_object())
    return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "An object is expected");
  const auto levelId = wire::IntIn(*argument, "LevelId", 0, INT_MAX);
  if (!levelId) return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "LevelId must be a level id");
  std::string friendId;
  if (argument->contains("FriendPlayFabId") && (*argument)["FriendPlayFabId"].is_string()) {
    friendId = (*argument)["FriendPlayFabId"].get<std::string>();
  }
  // A start replayed after a lost answer is answered again without charging twice.
  if (const auto recent = context.RecentAnswer("startStoryLevelTest", *argument)) {
    const auto run = context.OpenRun("level");
    if (run && run->first.value("LevelId", -1) == *levelId) return CloudScriptOutcome::Answer(*recent);
  }
  const auto level = context.FindLevel(static_cast<int>(*levelId));
  if (level.is_null()) return CloudScriptOutcome::Answer(StartAnswer(false, UnknownLevel));
  const bool tutorial = context.IsTutorialLevel(static_cast<int>(*levelId));
  if (!tutorial && !context.IsDebugServer() && !context.IsStoryLevelUnlocked(static_cast<int>(*levelId))) {
    return CloudScriptOutcome::Answer(StartAnswer(false, LevelLocked));
  }
  auto asked = context.Player().ReadOnlyJson("FriendsAskedForHelp", nlohmann::json::array());
  if (!asked.is_array()) asked = nlohmann::json::array();
  if (!friendId.empty()) {
    const bool alreadyAsked = std::find(asked.begin(), asked.end(), nlohmann::json(friendId)) != asked.end();
    if (friendId == context.Player().PlayerId() || !AreFriends(context, friendId) || alreadyAsked) {
      return CloudScriptOutcome::Answer(StartAnswer(false, FriendUnavailable));
    }
  }
  const auto energy = wire::IntIn(level, "Energy", 0, PlayerStore::MaxAmount).value_or(0);
  if (!context.Player().Spend("BE", energy)) return CloudScriptOutcome::Answer(StartAnswer(false, 1));
  context.OpenRunSet("level", {{"LevelId", *levelId}, {"FriendPlayFabId", friendId}});
  if (!friendId.empty()) {
    asked.push_back(friendId);
    context.Player().SetReadOnly("FriendsAskedForHelp", asked.dump());
  }
  const auto answer = StartAnswer(true, -1);
  context.RememberAnswer("startStoryLevelTest", *argument, answer);
  context.Log("Level " + std::to_string(*levelId) + " started for " + std::to_string(energy) + " BE");
  return CloudScriptOutcome::Answer(answer);
}

bool DanceValleyChapterOpen(CloudScriptContext& context, int levelId) {
  const auto chapters = context.TitleJson("Chapters", nlohmann::json::object());
  const auto unlocked = context.Player().ReadOnlyJson("UnlockedDVChapters", nlohmann::json::array());
  for (const auto& chapter : chapters.value("DanceValleyChapters", nlohmann::json::array())) {
    const auto ids = chapter.value("LevelsIds", nlohmann::json::array());
    const auto heroic = chapter.value("HeroicLevelsIds", nlohmann::json::array());
    const bool holds = std::find(ids.begin(), ids.end(), nlohmann::json(levelId)) != ids.end() ||
                       std::find(heroic.begin(), heroic.end(), nlohmann::json(levelId)) != heroic.end();
    if (!holds) continue;
    if (chapter.value("IsUnlockedByDefault", false)) return true;
    return unlocked.is_array() &&
           std::find(unlocked.begin(), unlocked.end(), chapter.value("Id", nlohmann::json())) != unlocked.end();
  }
  return false;
}

constexpr const char* LastCompletionKey = "LastLevelCompletion";
constexpr const char* StandInsKey = "TutorialStandIns";

// The tutorial levels of the title data, as a list.
nlohmann::json TutorialLevels(CloudScriptContext& context) {
  auto tutorials = context.TitleJson("TutorialLevels", nlohmann::json::array());
  if (tutorials.is_object()) {
    for (const auto& [key, value] : tutorials.items()) {
      if (value.is_array()) return value;
    }
  }
  return tutorials.is_array() ? tutorials : nlohmann::json::array();
}

// The tutorial level the menus play in place of `level`: the first of its marker family, else the
// first tutorial level; -1 when there is none.
int StandInFor(CloudScriptContext& context, const nlohmann::json& level) {
  const auto tutorials = TutorialLevels(context);
  const auto family = level.value("QTEType", nlohmann::json());
  for (const auto& tutorial : tutorials) {
    if (tutorial.is_object() && tutorial.value("QTEType", nlohmann::json()) == family) return tutorial.value("Id", -1);
  }
  return !tutorials.empty() && tutorials[0].is_object() ? tutorials[0].value("Id", -1) : -1;
}

// The first level of the first story chapter, which the game completes without a start after the
// dancers are made (and at every start while that tutorial step is open).
int FirstStoryLevel(CloudScriptContext& context) {
  const auto story =
      context.TitleJson("Chapters", nlohmann::json::object()).value("StoryChapters", nlohmann::json::array());
  if (!story.is_array() || story.empty() || !story[0].is_object()) return -1;
  const auto ids = story[0].value("LevelsIds", nlohmann::json::array());
  return !ids.empty() && ids[0].is_number_integer() ? ids[0].get<int>() : -1;
}

bool EverCompleted(CloudScriptContext& context, int levelId) {
  const auto completed = context.Player().ReadOnlyJson("CompletedLevels", nlohmann::json::array());
  if (!completed.is_array()) return false;
  return std::any_of(completed.begin(), completed.end(),
                     [levelId](const nlohmann::json& e) { return e.is_object() && e.value("Id", -1) == levelId; });
}

// The quest counters a recorded completion advances, as the game counts its level completions.
void CountForQuests(CloudScriptContext& context, int levelId, const nlohmann::json& level, bool story, int letter) {
  nlohmann::json chapter = story ? context.FindStoryChapterOfLevel(levelId) : nlohmann::json();
  if (!story) {
    for (const auto& c : context.TitleJson("Chapters", nlohmann::json::object())
                             .value("DanceValleyChapters", nlohmann::json::array())) {
      for (const char* list : {"LevelsIds", "HeroicLevelsIds"}) {
        const auto ids = c.value(list, nlohmann::json::array());
        if (std::find(ids.begin(), ids.end(), nlohmann::json(levelId)) != ids.end()) chapter = c;
      }
    }
  }
  const auto ids = chapter.is_object() ? chapter.value("LevelsIds", nlohmann::json::array()) : nlohmann::json::array();
  const auto heroic =
      chapter.is_object() ? chapter.value("HeroicLevelsIds", nlohmann::json::array()) : nlohmann::json::array();
  auto at = [&ids, levelId](std::size_t position) {
    return ids.size() > position && ids[position] == nlohmann::json(levelId);
  };
  std::vector<std::string> names;
  if (at(0)) names.push_back("CompleteLevel1");
  if (at(3)) names.push_back("CompleteLevel4");
  if (at(5)) names.push_back("CompleteLevel6");
  if (story) {
    names.insert(names.end(), {"DailyCompleteStoryLevel5", "DailyCompleteStoryLevel"});
  } else {
    names.insert(names.end(), {"DailyCompleteDVLevel5", "DailyCompleteDVLevel"});
  }
  if (std::find(heroic.begin(), heroic.end(), nlohmann::json(levelId)) != heroic.end())
    names.push_back("DailyCompleteHeroicLevel5");
  if (level.value("QTEType", nlohmann::json()) == "Waterfall") names.push_back("WaterfallPlayed");
  if (letter == 4) names.insert(names.end(), {"ScoreSMarks", "ScoreSMarks3", "ScoreSMarks5"});
  QuestCounters(context.Player()).Count(names);
}

struct Pairing {
  bool allowed = false;
  bool paid = false; // drawn rewards are given
  std::string reason;
};

// Which completions the server records: after the start of the same level (paid; also after a
// restart, which sends no new start), after a tutorial start that stands in for the level (once
// for each tutorial level), the first story level with no start while it was never
// completed (first-pass rewards only), and Diror Udezez levels, which are never started. None
// comes sooner after the previous completion than the level is danced. Debug servers let every
// completion through (the debug panel completes levels with no start).
Pairing PairCompletion(CloudScriptContext& context, int levelId, const nlohmann::json& level, bool story) {
  if (context.IsDebugServer()) return {true, true, {}};
  const std::string name = "Level " + std::to_string(levelId);
  if (const auto last = context.ChecksDanceTime() ? context.Player().ReadOnly(LastCompletionKey) : std::nullopt) {
    const auto seconds = context.ServerJson("LevelDanceSeconds", nlohmann::json::object())
                             .value(std::to_string(levelId), std::int64_t{0});
    std::int64_t at = 0;
    try {
      at = std::stoll(*last);
    } catch (const std::exception&) {
      at = 0;
    }
    // A server clock set back since then proves nothing either way.
    if (context.Now() >= at && context.Now() - at < seconds * 1000) {
      return {false, false, name + " cannot be danced since the previous completion"};
    }
  }
  if (!story) return {true, true, {}};
  if (const auto run = context.OpenRun("level")) {
    const int started = run->first.value("LevelId", -1);
    if (started == levelId && !context.IsTutorialLevel(started)) {
      context.CloseRun("level");
      return {true, true, {}};
    }
    // Tutorial mode ends with the family's tutorial marked done, so a tutorial level stands in
    // for one completion only.
    auto used = context.Player().ReadOnlyJson(StandInsKey, nlohmann::json::array());
    if (!used.is_array()) used = nlohmann::json::array();
    if (context.IsTutorialLevel(started) && StandInFor(context, level) == started &&
        std::find(used.begin(), used.end(), nlohmann::json(started)) == used.end()) {
      context.CloseRun("level");
      used.push_back(started);
      context.Player().SetReadOnly(StandInsKey, used.dump());
      return {true, true, {}};
    }
  }
  if (levelId == FirstStoryLevel(context) && !EverCompleted(context, levelId)) return {true, false, {}};
  return {false, false, name + " was not started"};
}

CloudScriptOutcome CompleteLevel(CloudScriptContext& context, const std::optional<nlohmann::json>& argument) {
  if (!argument || !argument->is_object())
    return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "An object is expected");
  const auto levelIdValue = wire::IntIn(*argument, "LevelId", 0, INT_MAX);
  const auto letter = argument->contains("Rating") ? wire::ParseLetter((*argument)["Rating"]) : std::nullopt;
  const std::string mode = argument->contains("GameMode") && (*argument)["GameMode"].is_string()
                               ? (*argument)["GameMode"].get<std::string>()
                               : std::string();
  if (!levelIdValue || !letter || (mode != "Story" && mode != "DanceValley")) {
    return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "LevelId, Rating and GameMode are required");
  }
  std::set<int> achievements;
  if (argument->contains("CompletedAchievements") && !(*argument)["CompletedAchievements"].is_null()) {
    const auto& list = (*argument)["CompletedAchievements"];
    if (!list.is_array() || list.size() > 32) {
      return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "CompletedAchievements must be a short list");
    }
    for (const auto& id : list) {
      if (!id.is_number_integer())
        return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "Achievement ids are integers");
      achievements.insert(id.get<int>());
    }
  }
  // The same completion again within the replay window is a replay: same answer, no new grant.
  if (const auto recent = context.RecentAnswer("completeLevel", *argument)) return CloudScriptOutcome::Answer(*recent);

  const int levelId = static_cast<int>(*levelIdValue);
  const auto level = context.FindLevel(levelId);
  if (level.is_null() || context.IsTutorialLevel(levelId)) {
    return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "Unknown level " + std::to_string(levelId));
  }
  const bool story = mode == "Story";
  const int source = story ? wire::Story : wire::DanceValley;
  const bool debug = context.IsDebugServer();
  if (!debug) {
    const bool open = story ? context.IsStoryLevelUnlocked(levelId) : DanceValleyChapterOpen(context, levelId);
    if (!open) {
      // A completion that is not recorded is a failure the player must hear of, never a success.
      return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams,
                                        "Level " + std::to_string(levelId) +
                                            " is locked; the completion is not recorded");
    }
  }
  const auto pairing = PairCompletion(context, levelId, level, story);
  if (!pairing.allowed) return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, pairing.reason);
  const bool paid = pairing.paid;

  const bool wasPassed = context.IsLevelPassed(levelId);
  const int toPass = std::max(1, level.contains("LetterToPass") ? LetterOf(level["LetterToPass"], 1) : 1);
  const bool passed = *letter >= toPass;

  nlohmann::json levelRewards = nlohmann::json::array();
  if (passed) {
    std::uniform_real_distribution<double> roll(0.0, 1.0);
    for (const auto& byLetter : level.value("RewardsData", nlohmann::json::array())) {
      if (!byLetter.is_object() || LetterOf(byLetter.value("Rating", nlohmann::json()), -1) != *letter) continue;
      for (const auto& reward : byLetter.value("Rewards", nlohmann::json::array())) {
        if (!reward.is_object()) continue;
        // A first-pass reward is given on the first pass only, whatever its chance.
        const bool onFirstTime = reward.value("GetOnFirstTime", false);
        const double chance = std::clamp(reward.value("Chance", 0.0), 0.0, 1.0);
        if (onFirstTime ? !wasPassed : (paid && roll(context.Random()) < chance)) {
          const auto granted = context.GrantReward(reward, source);
          if (!granted.is_null()) levelRewards.push_back(granted);
        }
      }
      break;
    }
  }

  auto completed = context.Player().ReadOnlyJson("CompletedLevels", nlohmann::json::array());
  if (!completed.is_array()) completed = nlohmann::json::array();
  auto entry = std::find_if(completed.begin(), completed.end(), [levelId](const nlohmann::json& e) {
    return e.is_object() && e.value("Id", -1) == levelId;
  });
  if (entry == completed.end()) {
    completed.push_back({{"Id", levelId}, {"R", 0}, {"A", 0}, {"CA", nlohmann::json::array()}});
    entry = completed.end() - 1;
  }
  std::set<int> savedAchievements;
  for (const auto& id : entry->value("CA", nlohmann::json::array())) {
    if (id.is_number_integer()) savedAchievements.insert(id.get<int>());
  }

  nlohmann::json additionalRewards = nlohmann::json::array();
  const int difficulty = wire::DifficultyOf(
      level.value("StageMusicInfo", nlohmann::json::object()).value("Difficulty", nlohmann::json(0)));
  const auto rewardTable = context.ServerJson("AchievementRewards", nlohmann::json::object());
  for (const int id : achievements) {
    if (savedAchievements.count(id) != 0) continue;
    const auto definitions = level.value("AdditionalRewards", nlohmann::json::array());
    const auto definition = std::find_if(definitions.begin(), definitions.end(), [&](const nlohmann::json& d) {
      return d.is_object() && d.value("AchievementId", -1) == id &&
             wire::DifficultyOf(d.value("Difficulty", nlohmann::json())) == difficulty;
    });
    if (definition == definitions.end()) {
      context.Log("Achievement " + std::to_string(id) + " is not one of this level's");
      continue;
    }
    // A letter goal can be checked against the letter sent; combo goals are the battle's word.
    if (id >= 100 && id < 200 &&
        *letter < wire::ParseLetter(definition->value("Value", nlohmann::json())).value_or(5)) {
      context.Log("Achievement " + std::to_string(id) + " needs a better letter");
      continue;
    }
    savedAchievements.insert(id);
    for (const auto& reward : rewardTable.value(std::to_string(id), nlohmann::json::array())) {
      const auto granted = context.GrantReward(reward, source);
      if (!granted.is_null()) additionalRewards.push_back(granted);
    }
  }

  const int best = std::max(LetterOf(entry->value("R", nlohmann::json(0)), 0), *letter);
  (*entry)["R"] = best == 0 ? nlohmann::json(0) : nlohmann::json(wire::LetterName(best));
  (*entry)["A"] = std::min<std::int64_t>(entry->value("A", std::int64_t{0}) + 1, PlayerStore::MaxBalance);
  (*entry)["CA"] = savedAchievements;
  context.Player().SetReadOnly("CompletedLevels", completed.dump());
  context.Player().SetReadOnly(LastCompletionKey, std::to_string(context.Now()));

  CountForQuests(context, levelId, level, story, *letter);

  if (story && passed) {
    const auto chapter = context.FindStoryChapterOfLevel(levelId);
    auto chaptersDone = context.Player().ReadOnlyJson("CompletedChapters", nlohmann::json::array());
    if (!chaptersDone.is_array()) chaptersDone = nlohmann::json::array();
    if (chapter.is_object() && chapter.contains("Id") &&
        std::find(chaptersDone.begin(), chaptersDone.end(), chapter["Id"]) == chaptersDone.end()) {
      const auto ids = chapter.value("LevelsIds", nlohmann::json::array());
      const bool all = std::all_of(ids.begin(), ids.end(), [&](const nlohmann::json& id) {
        return id.is_number_integer() && context.IsLevelPassed(id.get<int>());
      });
      if (all) {
        chaptersDone.push_back(chapter["Id"]);
        context.Player().SetReadOnly("CompletedChapters", chaptersDone.dump());
      }
    }
  }

  const nlohmann::json answer = {{"LevelRewards", levelRewards}, {"AdditionalRewards", additionalRewards}};
  context.RememberAnswer("completeLevel", *argument, answer);
  return CloudScriptOutcome::Answer(answer);
}

constexpr const char* LastRestoreKey = "LastHPRestore";
// Time the game spends around a Diror Udezez dance that its song does not count: choosing and
// loading the level, the out-of-HP dialogs and a visit to the market to afford the price.
constexpr std::int64_t DanceValleyAllowanceSeconds = 300;

std::optional<std::int64_t> StoredTime(CloudScriptContext& context, const char* key) {
  const auto text = context.Player().ReadOnly(key);
  if (!text) return std::nullopt;
  try {
    return std::stoll(*text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// How long a dance of the Diror Udezez chapters the player can enter may last, in seconds (the
// longest of their levels); nothing when no such chapter is open.
std::optional<std::int64_t> LongestOpenDanceValleyLevel(CloudScriptContext& context) {
  const auto seconds = context.ServerJson("LevelDanceSeconds", nlohmann::json::object());
  std::optional<std::int64_t> longest;
  for (const auto& chapter :
       context.TitleJson("Chapters", nlohmann::json::object()).value("DanceValleyChapters", nlohmann::json::array())) {
    for (const char* list : {"LevelsIds", "HeroicLevelsIds"}) {
      for (const auto& id : chapter.value(list, nlohmann::json::array())) {
        if (!id.is_number_integer() || !DanceValleyChapterOpen(context, id.get<int>())) continue;
        longest = std::max(longest.value_or(0),
                           seconds.is_object() ? seconds.value(std::to_string(id.get<int>()), std::int64_t{0}) : 0);
      }
    }
  }
  return longest;
}

CloudScriptOutcome PayRestore(CloudScriptContext& context, const nlohmann::json& key) {
  const auto price =
      context.TitleJson("HPSettings", nlohmann::json::object()).value("RestorePrice", nlohmann::json::object());
  const auto amount = wire::IntIn(price, "Amount", 1, PlayerStore::MaxAmount);
  if (!price.contains("Name") || !price["Name"].is_string() || !amount) {
    context.Log("No restore price is set");
    return CloudScriptOutcome::Answer(false);
  }
  if (!context.Player().Spend(price["Name"].get<std::string>(), *amount)) return CloudScriptOutcome::Answer(false);
  context.RememberAnswer("tryRestoreHP", key, true);
  context.Player().SetReadOnly(LastRestoreKey, std::to_string(context.Now()));
  return CloudScriptOutcome::Answer(true);
}

// Inside a started level (story or tutorial). Diror Udezez levels send no start: outside one, a
// restore is charged only inside a dance the server can place, after the player's last level
// call it answered (a recorded completion or a paid restore) and within the longest open Diror
// Udezez level plus the game's time around it. The same call again inside the replay window of a
// paid restore, with the same start open (or no completion since), is a replay after a lost answer
// and is not charged again.
CloudScriptOutcome TryRestoreHP(CloudScriptContext& context, const std::optional<nlohmann::json>&) {
  if (const auto run = context.OpenRun("level")) {
    const nlohmann::json key = {{"Started", run->second}};
    if (const auto recent = context.RecentAnswer("tryRestoreHP", key)) return CloudScriptOutcome::Answer(*recent);
    return PayRestore(context, key);
  }
  const auto completed = StoredTime(context, LastCompletionKey);
  const nlohmann::json key = {{"DanceValleyAfter", completed.value_or(0)}};
  if (const auto recent = context.RecentAnswer("tryRestoreHP", key)) return CloudScriptOutcome::Answer(*recent);
  const auto longest = LongestOpenDanceValleyLevel(context);
  if (!longest) {
    context.Log("No level is open and no Diror Udezez chapter; nothing to restore");
    return CloudScriptOutcome::Answer(false);
  }
  const auto restored = StoredTime(context, LastRestoreKey);
  if (!completed && !restored) {
    context.Log("Nothing was danced; nothing to restore");
    return CloudScriptOutcome::Answer(false);
  }
  const std::int64_t since = completed && restored ? std::max(*completed, *restored)
                             : completed           ? *completed
                                                   : *restored;
  if (context.Now() <= since || context.Now() - since > (*longest + DanceValleyAllowanceSeconds) * 1000) {
    context.Log("No dance since the last level call; nothing to restore");
    return CloudScriptOutcome::Answer(false);
  }
  return PayRestore(context, key);
}

CloudScriptOutcome ConsumeItems(CloudScriptContext& context, const std::optional<nlohmann::json>& argument) {
  if (!argument || !argument->is_array() || argument->size() > 10) {
    return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "A short list of items is expected");
  }
  for (const auto& element : *argument) {
    const auto amount = wire::IntIn(element, "Amount", 1, 10);
    if (!element.is_object() || !element.contains("Id") || !element["Id"].is_string() || !amount) {
      return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams,
                                        "Each item needs an Id and an Amount of 1 to 10");
    }
    const auto id = element["Id"].get<std::string>();
    const auto item = context.Player().CatalogEntry(id);
    // Boosters only, and only what is held: the call fails as a whole and nothing is taken.
    if (!item || item->ItemClass != "Buff" || !context.Player().ConsumeUses(id, static_cast<int>(*amount))) {
      return CloudScriptOutcome::Refuse(PlayFabErrorCode::ItemNotFound, "Booster " + id + " is not held");
    }
  }
  return CloudScriptOutcome::Answer(true);
}

} // namespace

void LevelRules::Register(CloudScriptTable& table) {
  table["startStoryLevelTest"] = StartStoryLevel;
  table["completeLevel"] = CompleteLevel;
  table["tryRestoreHP"] = TryRestoreHP;
  table["consumeItems"] = ConsumeItems;
}

} // namespace platform::playfab
