/*
 * Keeps one statistics entry per player and predicts the best possible score by walking the events
 * in list order, as if each pass were hit perfectly while the combo grows. PredictMaxScore stores
 * its result in a static value shared by all instances, whereas the two GetMaxScore variants only
 * return and log theirs. The constructor zeroes that value, so a prediction has to be made after
 * the battle's BattleStats is built.
 */
#include "battle/stats/BattleStats.h"

#include "battle/combo/ComboManager.h"
#include "battle/rating/EventsResultFactory.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/tables/CharacterAttributeMultiplierRecord.h"
#include "foundation/tables/TDB.h"
#include "progression/dancers/Character.h"

#include <cstdio>

namespace Marivel {
namespace {

// A function-local static is initialised on first use, so it does not depend on the initialisation
// order of other files.
float& MaxScoreValue() {
  static float maxScore = 0.0f;
  return maxScore;
}

const bool registered = engine::StaticResets::Register("BattleStats", [] { MaxScoreValue() = 0.0f; });

// %g keeps six significant digits, so 1234567 is logged as 1.23457e+06.
std::string FloatText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

// Events rejected here add no points and do not advance the combo either.
bool IsScorable(const EventModel& e) {
  return e.EventType() != EventTypes::Break && e.EventType() != EventTypes::Showtime;
}

} // namespace

BattleStats::BattleStats(Data::StageMusicInfo track, const std::vector<std::shared_ptr<const IBattlePlayer>>& players,
                         std::vector<RatingDispersion> dispersions)
    : StageStageMusicInfo(std::move(track)) {
  // The entries share one immutable threshold list instead of each holding a copy.
  const auto shared = std::make_shared<const std::vector<RatingDispersion>>(std::move(dispersions));
  (void)registered;
  MaxScoreValue() = 0.0f;
  for (const auto& player : players) {
    Stats.push_back(std::make_shared<BattleStatsInfo>(player, shared));
  }
}

std::shared_ptr<BattleStatsInfo> BattleStats::GetStat(std::string_view playerId) const {
  for (const auto& stat : Stats) {
    if (stat->PlayerAccount != nullptr &&
        StringExtensions::EqualsIgnoreCase(stat->PlayerAccount->PlayerId(), playerId)) {
      return stat;
    }
  }
  // The result is null here, so callers must check it before use.
  engine::Debug::LogError("Player not found");
  return nullptr;
}

float BattleStats::MaxScore() { return MaxScoreValue(); }
void BattleStats::SetMaxScore(float value) { MaxScoreValue() = value; }

void BattleStats::PredictMaxScore(const std::vector<EventModelPtr>& events, QTEType qteType) {
  MaxScoreValue() = GetMaxScore(events, qteType);
}

float BattleStats::GetMaxScore(const std::vector<EventModelPtr>& events, QTEType qteType) {
  float maxScore = 0.0f;
  int n = 0;
  for (const auto& e : events) {
    if (e == nullptr || !IsScorable(*e)) {
      continue;
    }
    // Each life counts as a separate hit. An event with 3 lives at the start uses combo counts 0,
    // 1 and 2, and the next event begins at 3; an event with 0 lives adds nothing.
    for (int pass = 0; pass < e->Lives(); ++pass) {
      const float points =
          EventsResultFactory::Create(*e, 1.0f, qteType, EventRating::Miss, EventRating::Perfect).Score;
      maxScore += points * ComboManager::GetComboMultiplierStatic(n);
      ++n;
    }
  }
  engine::Debug::Log("MaxScore: " + FloatText(maxScore));
  return maxScore;
}

float BattleStats::GetMaxScoreWithAttributes(QTEType qteType, DanceType danceType,
                                             const std::vector<std::shared_ptr<Character>>& characters,
                                             const std::vector<EventModelPtr>& events) {
  Social::DanceAttributes summed;
  for (const auto& character : characters) {
    if (character != nullptr) {
      summed = summed + character->GetDanceAttributes(danceType);
    }
  }
  // The dancers are summed first and the family's attributes read from the total, so the skill
  // level below is that of the whole group.
  const Social::Attributes attributes = summed.GetAttributes(qteType);
  float maxScore = 0.0f;
  int n = 0;
  const float powerMultiplier = GetPowerMultiplier(attributes.Power());
  for (const auto& e : events) {
    if (e == nullptr || !IsScorable(*e)) {
      continue;
    }
    for (int pass = 0; pass < e->Lives(); ++pass) {
      const float points =
          EventsResultFactory::Create(*e, 1.0f, qteType, EventRating::Miss, EventRating::Perfect).Score;
      const float skill = GetSkillBasedMultiplier(e->EventType(), attributes.GetAttributeLevel(e->EventType()));
      const float combo = ComboManager::GetComboMultiplierStatic(n);
      // With 100 points, skill 1.5, combo 2 and power 1, the hit adds 300.
      maxScore += points * (skill * (combo * powerMultiplier));
      ++n;
    }
  }
  engine::Debug::Log("MaxScoreWithAttributes: " + FloatText(maxScore));
  return maxScore;
}

float BattleStats::GetPowerMultiplier(int powerLevel) {
  (void)powerLevel;
  return 1.0f;
}

float BattleStats::GetSkillBasedMultiplier(EventTypes eventType, int level) {
  using Data::TableDatabase::Records::CharacterAttributeMultiplierRecord;
  const auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<CharacterAttributeMultiplierRecord>();
  if (table != nullptr) {
    for (const auto& row : table->Records()) {
      // The first row of the type wins; later rows of the same type are not read.
      if (row != nullptr && row->Type() == eventType) {
        return row->GetMultiplier(level);
      }
    }
  }
  // A neutral factor: without a table or row the hit counts as it does in GetMaxScore.
  return 1.0f;
}

} // namespace Marivel
