/*
 * Packs the outcome of a multiplayer dance into one DanceEnded event: the hit counts, the place,
 * the score and the facts about the match. The constructor does all the work, turning enums into
 * their member names and passing the finished JSON to the base class.
 */
#pragma once

#include "foundation/analytics/BaseAnalyticsEvent.h"
#include "foundation/analytics/DanceEndType.h"
#include "foundation/tables/GameMode.h"
#include "foundation/tables/QTEType.h"
#include "foundation/tables/RatingLetters.h"
#include <cstdint>
#include <string>

namespace Marivel::Analytics {

// A multiplayer dance ended.
class MultiplayerDanceEndedAnalyticsEvent : public BaseAnalyticsEvent {
public:
  // Three keys are easy to confuse: dance_result is the player's place, dance_score is the rating
  // letter's name, and dance_points is the numeric score, which goes through FloatForJson first.
  // Eight int arguments stand in a row, from abilityMarkerPresses to maxComboLevel, so a swapped
  // pair compiles and only shows up as wrong figures. Their order also differs from the payload's,
  // where the presses come after the letter.
  MultiplayerDanceEndedAnalyticsEvent(Marivel::QTEType qteType, Marivel::RatingLetters letter, float score,
                                      int abilityMarkerPresses, int perfectsCount, int greatsCount, int goodsCount,
                                      int badsCount, int missesCount, int playerPlace, int maxComboLevel,
                                      Marivel::GameMode gameMode, const std::string& multiplayerMatchId,
                                      std::uint64_t multiplayerBattleAmount, int teamPower, int opponentsAmount,
                                      DanceEndType endType)
      : BaseAnalyticsEvent(AnalyticsEventType::DanceEnded,
                           Json{{"dance_mode", std::string(Common::EnumName(qteType))},
                                {"dance_result_perfect", perfectsCount},
                                {"dance_result_great", greatsCount},
                                {"dance_result_good", goodsCount},
                                {"dance_result_bad", badsCount},
                                {"dance_result_miss", missesCount},
                                {"dance_result", playerPlace},
                                {"combo_amount", maxComboLevel},
                                {"dance_score", std::string(Common::EnumName(letter))},
                                {"dance_resultability", abilityMarkerPresses},
                                {"dance_points", Common::Serialization::detail::FloatForJson(score)},
                                {"dance_type", std::string(Common::EnumName(gameMode))},
                                {"dance_uid", multiplayerMatchId},
                                {"multiplayer_battle_num", multiplayerBattleAmount},
                                {"dance_unit_summ", teamPower},
                                {"opponents_amount", opponentsAmount},
                                {"end_type", std::string(Common::EnumName(endType))}}) {}
};

} // namespace Marivel::Analytics
