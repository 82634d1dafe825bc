/*
 * Binds one marker family to its list of timing-window records. The list is nested in the row and
 * handed out by reference, keeping the order in which it was stored, which matters to readers that
 * stop at the first match.
 */
#pragma once

#include "foundation/tables/BaseRecord.h"
#include "foundation/tables/QTEType.h"
#include "foundation/tables/QTETypeResultsRecord.h"

#include <tuple>
#include <vector>

namespace Marivel::Data::TableDatabase::Records {

// The timing windows of one marker family, in lookup order.
class EventResultsRecord : public Quorin::TableDatabase::Core::Record<EventResultsRecord> {
public:
  // The accessor has the same name as the enum and hides it within the class, so the return type
  // and the field need the Marivel:: qualification.
  Marivel::QTEType QTEType() const { return qteType; }
  const std::vector<Marivel::Data::TableDatabase::Records::QTETypeResultsRecord>& QTETypeResultsRecords() const {
    return qteTypeResultsRecords;
  }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(BaseRecord::Fields(),
                          std::make_tuple(Field("qteType", &EventResultsRecord::qteType),
                                          Field("qteTypeResultsRecords", &EventResultsRecord::qteTypeResultsRecords)));
  }

  Marivel::QTEType qteType = Marivel::QTEType::Bubble;
  std::vector<Marivel::Data::TableDatabase::Records::QTETypeResultsRecord> qteTypeResultsRecords{};
};

} // namespace Marivel::Data::TableDatabase::Records
