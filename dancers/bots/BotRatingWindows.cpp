/*
 * Looks up how wide the timing windows of a marker family are for bots. One pass over the table
 * searches for the family's row and at the same time remembers the first complete row as a
 * substitute. If neither turns up, the defaults of the struct are used.
 */
#include "dancers/bots/BotRatingWindows.h"

#include "engine/core/Debug.h"
#include "foundation/tables/EventResultsRecord.h"
#include "foundation/tables/TDB.h"

#include <optional>

namespace Marivel::Dancers {
namespace {

using Data::TableDatabase::Records::EventResultsRecord;
using Quorin::TableDatabase::Core::TDB;

// The first window of the rating counts. An optional keeps a missing window apart from one whose
// range is 0.
std::optional<float> RangeOf(const EventResultsRecord& row, EventRating rating) {
  for (const auto& window : row.QTETypeResultsRecords()) {
    if (window.Rating() == rating) {
      return window.Range();
    }
  }
  return std::nullopt;
}

// All four windows of a row, or nothing when one is missing.
std::optional<BotRatingWindows> WindowsOf(const EventResultsRecord& row) {
  const auto bad = RangeOf(row, EventRating::Bad);
  const auto good = RangeOf(row, EventRating::Good);
  const auto great = RangeOf(row, EventRating::Great);
  const auto perfect = RangeOf(row, EventRating::Perfect);
  if (!bad || !good || !great || !perfect) {
    return std::nullopt;
  }
  // Aggregate initialisation: the order must match the declaration order of the struct's members.
  return BotRatingWindows{*bad, *good, *great, *perfect};
}

} // namespace

BotRatingWindows BotRatingWindows::ForQTEType(QTEType qteType) {
  const auto table = TDB::RuntimeInstance().GetTable<EventResultsRecord>();
  std::optional<BotRatingWindows> fallback;
  bool familyFound = false;
  if (table != nullptr) {
    for (const auto& row : table->Records()) {
      if (row == nullptr) {
        continue;
      }
      // Only the family's first row is tried as its own. If it is incomplete, a later row of the
      // same family can serve only as the general substitute, and only when no complete row came
      // before it.
      if (!familyFound && row->QTEType() == qteType) {
        familyFound = true;
        if (const auto own = WindowsOf(*row)) {
          return *own;
        }
      }
      if (!fallback) {
        fallback = WindowsOf(*row);
      }
    }
  }
  const std::string problem = familyFound ? " lack a Bad, Good, Great or Perfect window" : " are missing";
  if (fallback) {
    engine::Debug::LogError("The rating windows of " + Common::EnumName(qteType) + problem +
                            "; bots use the first complete row");
    return *fallback;
  }
  engine::Debug::LogError("The rating windows of " + Common::EnumName(qteType) + problem +
                          "; bots use the built-in windows");
  return BotRatingWindows{};
}

} // namespace Marivel::Dancers
