#pragma once

#include "battle/model/IBattlePlayer.h"
#include "battle/qte/EventModel.h"
#include "battle/stats/BattleStatsInfo.h"
#include "progression/common/DanceType.h"
#include "foundation/tables/QTEType.h"
#include "foundation/tables/StageMusicInfo.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Marivel {

class Character;

// The statistics of one battle: one entry per player, in the battle's player order, and the
// predicted maximum score every score is measured against.
class BattleStats {
public:
  // Resets MaxScore to 0. Every entry's letter is read against `dispersions` (ordered thresholds).
  BattleStats(Data::StageMusicInfo track, const std::vector<std::shared_ptr<const IBattlePlayer>>& players,
              std::vector<RatingDispersion> dispersions = {});

  // The entry of that player, ignoring case as the battle's player lookup does; none logs
  // "Player not found".
  std::shared_ptr<BattleStatsInfo> GetStat(std::string_view playerId) const;

  static float MaxScore();
  static void SetMaxScore(float value);
  static void PredictMaxScore(const std::vector<EventModelPtr>& events, QTEType qteType);
  // Every pass of every scorable event hit perfectly, the combo growing by one per hit from 0.
  static float GetMaxScore(const std::vector<EventModelPtr>& events, QTEType qteType);
  // The same with each hit also times the skill-based multiplier of the dancers' attributes for
  // the dance type, summed, of the family: points × (skill × (combo × power)).
  static float GetMaxScoreWithAttributes(QTEType qteType, DanceType danceType,
                                         const std::vector<std::shared_ptr<Character>>& characters,
                                         const std::vector<EventModelPtr>& events);
  // 1.0 whatever the power.
  static float GetPowerMultiplier(int powerLevel);
  // level ÷ divisor of the first attribute-multiplier row of the event type; 1 without one.
  static float GetSkillBasedMultiplier(EventTypes eventType, int level);

  Data::StageMusicInfo StageStageMusicInfo;
  std::vector<std::shared_ptr<BattleStatsInfo>> Stats;
};

} // namespace Marivel
