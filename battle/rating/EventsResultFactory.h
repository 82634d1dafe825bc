#pragma once

#include "battle/qte/EventModel.h"
#include "battle/rating/EventResult.h"
#include "foundation/tables/EventRating.h"
#include "foundation/tables/QTEType.h"
#include "foundation/tables/QTETypeResultsRecord.h"

#include <optional>

namespace Marivel {

// Timing ratio to rating and points, over the shipped rating table (EventResultsTable). Holds no
// state: every call reads the table. Without a matching row the lookups log an error and answer
// nothing; the Create forms then rate a Miss worth 0 points, so a data gap never crashes a battle.
class EventsResultFactory {
public:
  using Record = Data::TableDatabase::Records::QTETypeResultsRecord;

  // The family's first row; of its windows with a rating in minRating..maxRating (stored order),
  // the first whose Range is at least the ratio, else the first rated maxRating.
  static std::optional<Record> GetResultRecord(float ratio, QTEType qteType, EventRating minRating,
                                               EventRating maxRating);

  // Rating of the record, points = event's Score × record's Multiplier.
  static EventResult Create(const EventModel& eventModel, const Record& record);
  static EventResult Create(const EventModel& eventModel, float ratio, QTEType qteType, EventRating minRating,
                            EventRating maxRating);
  // A forced rating: the FIRST row of the table, whatever its family, and its first window with
  // that rating. The shipped table keeps every family's multipliers equal per rating, so this
  // scores the same as the level's own family.
  static EventResult Create(const EventModel& eventModel, EventRating rating);
};

} // namespace Marivel
