#pragma once

#include "foundation/serialization/JsonField.h"
#include "foundation/tables/EventTypes.h"
#include "progression/levels/GameLevel.h"

#include <string>
#include <tuple>
#include <vector>

namespace Marivel {

// One segment of a tutorial level: its event type (Break for the mixed segment), how many passes
// rated Good or better complete it, and the dialog text that introduces it.
struct EventTutorialData {
  EventTypes EventType = EventTypes::Tap;
  int NonMissCount = 0;
  std::string TutorialMessage;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("EventType", &EventTutorialData::EventType),
                           Field("NonMissCount", &EventTutorialData::NonMissCount),
                           Field("TutorialMessage", &EventTutorialData::TutorialMessage));
  }
};

// A level downloaded as a tutorial level: a GameLevel with its segments.
class TutorialGameLevel : public GameLevel {
public:
  std::vector<EventTutorialData> EventsTutorialData;

  // The first entry of that event type; null when there is none.
  const EventTutorialData* FindEntry(EventTypes eventType) const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(GameLevel::Fields(),
                          std::make_tuple(Field("EventsTutorialData", &TutorialGameLevel::EventsTutorialData)));
  }
};

} // namespace Marivel
