/*
 * Turns a timing ratio, or a rating decided elsewhere, into a rating with points by searching the
 * windows of the rating table. Ratio lookups go through GetResultRecord, which picks the row by
 * family, while forced ratings search the first row directly. Both end in the Create that
 * multiplies the event's score by the window's multiplier, or in NoRecord when nothing fits.
 */
#include "battle/rating/EventsResultFactory.h"

#include "engine/core/Debug.h"
#include "foundation/tables/EventResultsRecord.h"
#include "foundation/tables/TDB.h"

namespace Marivel {
namespace {

using Data::TableDatabase::Records::EventResultsRecord;
using Quorin::TableDatabase::Core::TDB;

EventResult NoRecord() { return EventResult{0.0f, EventRating::Miss}; }

} // namespace

std::optional<EventsResultFactory::Record>
EventsResultFactory::GetResultRecord(float ratio, QTEType qteType, EventRating minRating, EventRating maxRating) {
  const auto table = TDB::RuntimeInstance().GetTable<EventResultsRecord>();
  if (table != nullptr) {
    for (const auto& row : table->Records()) {
      if (row == nullptr || row->QTEType() != qteType) {
        continue;
      }
      // Remembers the first window rated maxRating in case the ratio lies beyond all allowed
      // ranges.
      const Record* topRated = nullptr;
      for (const Record& record : row->QTETypeResultsRecords()) {
        if (record.Rating() < minRating || record.Rating() > maxRating) {
          continue;
        }
        // The first match wins, so stored order decides. With ranges 0.1, 0.2 and 0.3 in that
        // order, ratio 0.15 takes the second window, and ratio 0.5 falls through to topRated.
        if (record.Range() >= ratio) {
          return record;
        }
        if (topRated == nullptr && record.Rating() == maxRating) {
          topRated = &record;
        }
      }
      if (topRated != nullptr) {
        return *topRated;
      }
      // Only the family's first row counts; a later row of the same family is not tried.
      break;
    }
  }
  engine::Debug::LogError("No rating window for ratio " + std::to_string(ratio) + " of " + Common::EnumName(qteType) +
                          " between " + Common::EnumName(minRating) + " and " + Common::EnumName(maxRating));
  return std::nullopt;
}

EventResult EventsResultFactory::Create(const EventModel& eventModel, const Record& record) {
  // An event worth 100 with multiplier 0.5 gives 50 points; battle multipliers come later.
  return EventResult{eventModel.Score() * record.Multiplier(), record.Rating()};
}

EventResult EventsResultFactory::Create(const EventModel& eventModel, float ratio, QTEType qteType,
                                        EventRating minRating, EventRating maxRating) {
  const auto record = GetResultRecord(ratio, qteType, minRating, maxRating);
  return record ? Create(eventModel, *record) : NoRecord();
}

EventResult EventsResultFactory::Create(const EventModel& eventModel, EventRating rating) {
  const auto table = TDB::RuntimeInstance().GetTable<EventResultsRecord>();
  if (table != nullptr && !table->Records().empty() && table->Records().front() != nullptr) {
    for (const Record& record : table->Records().front()->QTETypeResultsRecords()) {
      if (record.Rating() == rating) {
        return Create(eventModel, record);
      }
    }
  }
  engine::Debug::LogError("The rating table's first row has no " + Common::EnumName(rating) + " window");
  return NoRecord();
}

} // namespace Marivel
