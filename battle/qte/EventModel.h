/*
 * Holds one timed event of a level and the table that ties its members to JSON keys. QTEFileReader
 * creates the object with its defaults, overwrites the members whose keys the file holds, then
 * checks the result through the getters. The same field table drives both the quick scan and the
 * general reading, so a key is added or renamed in one place. Objects travel as shared pointers,
 * so a change made through a setter is seen by every holder.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "foundation/serialization/JsonField.h"
#include "foundation/tables/EventTypes.h"

#include <memory>
#include <string>
#include <tuple>

namespace Marivel {

// One QTE event of a level file. Shared by reference: the dispatcher numbers it, the battle may
// mark it as an ability event, and every controller and view of the event sees the same object.
// The timing, points, positions and slots are fixed once read; Lives, Ability, Index and the
// interaction fields can change.
class EventModel {
public:
  // The reader starts from this object, so a key the file leaves out keeps the default given at
  // its member below.
  EventModel() = default;
  EventModel(int index, EventTypes eventType, float spawnDelay, float lifeTime, float goalTime, float score,
             engine::Vector2 positionFirst, engine::Vector2 positionSecond, int firstStartingSlot, int firstTargetSlot,
             int secondStartingSlotIndex, int secondTargetSlotIndex, int lives, float angle, bool special);

  float InteractTime() const { return interactTime; }
  void SetInteractTime(float value) { interactTime = value; }
  bool IsInteract() const { return isInteract; }
  void SetIsInteract(bool value) { isInteract = value; }
  const std::shared_ptr<EventModel>& LinkedEvent() const { return linkedEvent; }
  // The event shares ownership of the linked one, so two events linked to each other would keep
  // each other alive until one link is cleared.
  void SetLinkedEvent(std::shared_ptr<EventModel> value) { linkedEvent = std::move(value); }

  const std::string& EventName() const { return eventName; }
  const std::string& EventId() const { return eventId; }
  const std::string& LinkedEventId() const { return linkedEventId; }
  EventTypes EventType() const { return eventType; }
  // In an event accepted by QTEFileReader, this and the two times below are finite and lie between
  // 0 and MAX_TIME.
  float SpawnDelay() const { return spawnDelay; }
  float LifeTime() const { return lifeTime; }
  float GoalTime() const { return goalTime; }
  float Score() const { return score; }
  float PositionXFirst() const { return positionXFirst; }
  float PositionYFirst() const { return positionYFirst; }
  float PositionXSecond() const { return positionXSecond; }
  float PositionYSecond() const { return positionYSecond; }
  int FirstStartingSlotIndex() const { return firstStartingSlotIndex; }
  int FirstTargetSlotIndex() const { return firstTargetSlotIndex; }
  int SecondStartingSlotIndex() const { return secondStartingSlotIndex; }
  int SecondTargetSlotIndex() const { return secondTargetSlotIndex; }
  float Angle() const { return angle; }
  bool Special() const { return special; }

  // After QTEFileReader this is 1 to 100: a file value of 0 or -3 becomes 1, while 101 refuses the
  // whole file.
  int Lives() const { return lives; }
  void SetLives(int value) { lives = value; }
  bool Ability() const { return ability; }
  // QTELoader's cache hands out the same objects on later loads, so a value set here stays until
  // it is set again or the file is read afresh.
  void SetAbility(bool value) { ability = value; }
  // Number within its segment; the dispatcher writes it every time dispatching starts.
  int Index() const { return index; }
  void SetIndex(int value) { index = value; }

  // The file's keys, as the level tools write them. Index is not part of the file.
  static constexpr auto Fields() {
    using Common::Serialization::Field;
    // The quick scan tries the key after the previous one first, and searches the list only when
    // that fails. If a file skips isInteract, linkedEvent is found by search at position 2, and
    // EventName then matches directly at position 3. A member type outside the scan's EventMember
    // variant does not compile there.
    return std::make_tuple(
        Field("InteractTime", &EventModel::interactTime), Field("isInteract", &EventModel::isInteract),
        Field("linkedEvent", &EventModel::linkedEvent), Field("EventName", &EventModel::eventName),
        Field("EventId", &EventModel::eventId), Field("LinkedEventId", &EventModel::linkedEventId),
        Field("EventType", &EventModel::eventType), Field("SpawnDelay", &EventModel::spawnDelay),
        Field("LifeTime", &EventModel::lifeTime), Field("GoalTime", &EventModel::goalTime),
        Field("Score", &EventModel::score), Field("PositionXFirst", &EventModel::positionXFirst),
        Field("PositionYFirst", &EventModel::positionYFirst), Field("PositionXSecond", &EventModel::positionXSecond),
        Field("PositionYSecond", &EventModel::positionYSecond),
        Field("FirstStartingSlotIndex", &EventModel::firstStartingSlotIndex),
        Field("FirstTargetSlotIndex", &EventModel::firstTargetSlotIndex),
        Field("SecondStartingSlotIndex", &EventModel::secondStartingSlotIndex),
        Field("SecondTargetSlotIndex", &EventModel::secondTargetSlotIndex), Field("Lives", &EventModel::lives),
        Field("Angle", &EventModel::angle), Field("Special", &EventModel::special),
        Field("Ability", &EventModel::ability));
  }

private:
  float interactTime = 0.0f;
  bool isInteract = false;
  // The quick scan accepts only null here; a linked event written out as an object sends the whole
  // file to the general reading.
  std::shared_ptr<EventModel> linkedEvent;
  std::string eventName;
  std::string eventId;
  std::string linkedEventId;
  // An event without an EventType key therefore counts as a Tap, which also makes it playable for
  // QTELoader.
  EventTypes eventType = EventTypes::Tap;
  float spawnDelay = 0.0f;
  float lifeTime = 0.0f;
  float goalTime = 0.0f;
  float score = 0.0f;
  float positionXFirst = 0.0f;
  float positionYFirst = 0.0f;
  float positionXSecond = 0.0f;
  float positionYSecond = 0.0f;
  int firstStartingSlotIndex = 0;
  int firstTargetSlotIndex = 0;
  int secondStartingSlotIndex = 0;
  int secondTargetSlotIndex = 0;
  int lives = 1;
  float angle = 0.0f;
  bool special = false;
  bool ability = false;
  // Absent from Fields, so a key named Index makes the quick scan give up on the file.
  int index = 0;
};

using EventModelPtr = std::shared_ptr<EventModel>;

} // namespace Marivel
