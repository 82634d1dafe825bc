/*
 * Pairs an event type and a rating with the two gradient colours shown for them. The type and
 * rating act as the key a reader compares, while Colors() hands out a reference into the row.
 */
#pragma once

#include "foundation/tables/BaseRecord.h"
#include "foundation/tables/EventRating.h"
#include "foundation/tables/EventTypes.h"
#include "foundation/tables/GradientColors.h"

#include <tuple>

namespace Marivel::Data::TableDatabase::Records {

// Hit-feedback colours for an event type and rating.
class EventFeedbackRecord : public Quorin::TableDatabase::Core::Record<EventFeedbackRecord> {
public:
  Marivel::EventTypes EventType() const { return eventType; }
  // Inside this class the accessor's name hides the enum of the same name, so the type must be
  // written as Marivel::EventRating here and at the field below.
  Marivel::EventRating EventRating() const { return eventRating; }
  const GradientColors& Colors() const { return colors; }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(BaseRecord::Fields(), std::make_tuple(Field("eventType", &EventFeedbackRecord::eventType),
                                                                Field("eventRating", &EventFeedbackRecord::eventRating),
                                                                Field("colors", &EventFeedbackRecord::colors)));
  }

  // A row that was never filled reads as Tap with Miss, which cannot be told apart from an
  // authored row for that pair.
  Marivel::EventTypes eventType = Marivel::EventTypes::Tap;
  Marivel::EventRating eventRating = Marivel::EventRating::Miss;
  GradientColors colors{};
};

} // namespace Marivel::Data::TableDatabase::Records
