/*
 * Lists the kinds of analytics event and registers their names as text.
 */
#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel::Analytics {

// The member name is what the backend receives as the event's type.
enum class AnalyticsEventType {
  DanceStarted = 0,
  DanceEnded = 1,
  SessionStarted = 2,
  SessionPaused = 3,
  SessionContinued = 4,
  SessionEnded = 5,
  ClientEvent = 6,
  PlayerLeveledUp = 7,
  // Shared by the shard and training events, whose payloads differ: one carries unit_shards, the
  // other unit_experience.
  CharacterLeveledUp = 8,
  ExpGained = 9,
  TutorialStep = 10,
  ItemBought = 11,
  ItemBoughtForMoney = 12,
  ResourceRewarded = 13,
  DailyQuestCompleted = 14,
  GenericQuestCompleted = 15,
  ContentUnlocked = 16,
  AnnouncementOffer = 17
};

} // namespace Marivel::Analytics

// Repeats the enum's members, so an addition or a rename has to be made in both places.
COMMON_ENUM_NAMES(Marivel::Analytics::AnalyticsEventType, DanceStarted, DanceEnded, SessionStarted, SessionPaused,
                  SessionContinued, SessionEnded, ClientEvent, PlayerLeveledUp, CharacterLeveledUp, ExpGained,
                  TutorialStep, ItemBought, ItemBoughtForMoney, ResourceRewarded, DailyQuestCompleted,
                  GenericQuestCompleted, ContentUnlocked, AnnouncementOffer)
