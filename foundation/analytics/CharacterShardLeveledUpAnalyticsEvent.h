/*
 * Builds the level-up payload for a character raised with shards, carrying the shard balance and
 * the new level.
 */
#pragma once

#include "foundation/analytics/BaseAnalyticsEvent.h"

#include <cstdint>
#include <string>

namespace Marivel::Analytics {

// A dancer's qualification rose with shards.
class CharacterShardLeveledUpAnalyticsEvent : public BaseAnalyticsEvent {
public:
  // The id is sent as a JSON number here, while the training event sends unit_id as a string. Both
  // use the CharacterLeveledUp type, so unit_shards is what marks this one.
  CharacterShardLeveledUpAnalyticsEvent(int characterId, const std::string& characterName, int currentShardBalance,
                                        int newLevel)
      : BaseAnalyticsEvent(AnalyticsEventType::CharacterLeveledUp, Json{{"unit_id", characterId},
                                                                        {"unit_name", characterName},
                                                                        {"unit_shards", currentShardBalance},
                                                                        {"unit_new_level", newLevel}}) {}
};

} // namespace Marivel::Analytics
