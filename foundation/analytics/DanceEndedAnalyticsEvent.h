/*
 * Builds the full result payload of a finished dance. It gathers hit counts, combo, score,
 * retries, team power and the way the dance ended into one flat JSON object. The base class keeps
 * it until Send broadcasts it.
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

// A single-player dance ended.
class DanceEndedAnalyticsEvent : public BaseAnalyticsEvent {
public:
  // Parameter order differs from payload order, and the hit counts are neighbouring ints, so
  // swapped arguments still compile. Two pairs are easy to confuse: dance_score holds the rating
  // letter's name while the numeric score goes to dance_points, and dance_mode comes from qteType
  // while dance_type comes from gameMode. Enums are sent by member name, so an abandoned dance has
  // the end_type "Exit".
  DanceEndedAnalyticsEvent(Marivel::QTEType qteType, Marivel::RatingLetters letter, float score,
                           int abilityMarkerPresses, int perfectsCount, int greatsCount, int goodsCount, int badsCount,
                           int missesCount, int maxComboLevel, const std::string& levelName, int retryCount,
                           std::uint32_t retrySpentCurrency, Marivel::GameMode gameMode, int teamPower,
                           DanceEndType endType)
      : BaseAnalyticsEvent(AnalyticsEventType::DanceEnded,
                           Json{{"dance_mode", std::string(Common::EnumName(qteType))},
                                {"dance_result_perfect", perfectsCount},
                                {"dance_result_great", greatsCount},
                                {"dance_result_good", goodsCount},
                                {"dance_result_bad", badsCount},
                                {"dance_result_miss", missesCount},
                                {"combo_amount", maxComboLevel},
                                {"level_name", levelName},
                                {"retry_count", retryCount},
                                {"retry_spent_currencies", retrySpentCurrency},
                                {"dance_score", std::string(Common::EnumName(letter))},
                                {"dance_resultability", abilityMarkerPresses},
                                {"dance_points", Common::Serialization::detail::FloatForJson(score)},
                                {"dance_type", std::string(Common::EnumName(gameMode))},
                                {"dance_unit_summ", teamPower},
                                {"end_type", std::string(Common::EnumName(endType))}}) {}
};

} // namespace Marivel::Analytics
