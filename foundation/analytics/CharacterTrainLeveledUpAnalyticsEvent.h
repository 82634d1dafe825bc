/*
 * Builds the level-up payload for a trained character, carrying its experience and the new level.
 */
#pragma once

#include "foundation/analytics/BaseAnalyticsEvent.h"

#include <cstdint>
#include <string>

namespace Marivel::Analytics {

// A dancer was trained to a level.
class CharacterTrainLeveledUpAnalyticsEvent : public BaseAnalyticsEvent {
public:
  // The id is sent as a JSON string, unlike the number in the shard event of the same type. The
  // unit_experience key, in place of unit_shards, tells the two apart.
  CharacterTrainLeveledUpAnalyticsEvent(const std::string& characterId, const std::string& characterName,
                                        int currentExperience, int newLevel)
      : BaseAnalyticsEvent(AnalyticsEventType::CharacterLeveledUp, Json{{"unit_id", characterId},
                                                                        {"unit_name", characterName},
                                                                        {"unit_experience", currentExperience},
                                                                        {"unit_new_level", newLevel}}) {}
};

} // namespace Marivel::Analytics
