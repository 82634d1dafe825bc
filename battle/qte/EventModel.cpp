/*
 * Builds an event from values given in code instead of a level file, splitting each position
 * vector into the separate x and y floats that the JSON field list binds.
 */
#include "battle/qte/EventModel.h"

namespace Marivel {

// Stores the values unchecked; range checks and raising Lives to 1 belong to QTEFileReader. The
// interaction fields, link, names and ability keep their defaults.
EventModel::EventModel(int index_, EventTypes eventType_, float spawnDelay_, float lifeTime_, float goalTime_,
                       float score_, engine::Vector2 positionFirst, engine::Vector2 positionSecond,
                       int firstStartingSlot, int firstTargetSlot, int secondStartingSlotIndex_,
                       int secondTargetSlotIndex_, int lives_, float angle_, bool special_)
    : eventType(eventType_), spawnDelay(spawnDelay_), lifeTime(lifeTime_), goalTime(goalTime_), score(score_),
      positionXFirst(positionFirst.x), positionYFirst(positionFirst.y), positionXSecond(positionSecond.x),
      positionYSecond(positionSecond.y), firstStartingSlotIndex(firstStartingSlot),
      firstTargetSlotIndex(firstTargetSlot), secondStartingSlotIndex(secondStartingSlotIndex_),
      secondTargetSlotIndex(secondTargetSlotIndex_), lives(lives_), angle(angle_), special(special_), index(index_) {}

} // namespace Marivel
