/*
 * Couples one marker family with four view template strings, for tap, hold, double and swipe
 * events. Fields() ties each JSON key to the member it fills, and the getters hand those members
 * out by reference, so a returned string lives only as long as its row.
 */
#pragma once

#include "foundation/tables/BaseRecord.h"
#include "foundation/tables/QTEType.h"

#include <string>
#include <tuple>

namespace Marivel::Data::TableDatabase::Records {

// The marker view templates of one family.
class QTETypeRecord : public Quorin::TableDatabase::Core::Record<QTETypeRecord> {
public:
  Marivel::QTEType QTEType() const { return qteType; }
  const std::string& TapEventViewTemplate() const { return tapEventViewTemplate; }
  const std::string& HoldEventViewTemplate() const { return holdEventViewTemplate; }
  const std::string& DoubleEventViewTemplate() const { return doubleEventViewTemplate; }
  const std::string& SwipeEventViewTemplate() const { return swipeEventViewTemplate; }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    // Joins the base row's fields and this row's own into one flat tuple; without the first part
    // the inherited members would not be listed for reading.
    return std::tuple_cat(BaseRecord::Fields(),
                          std::make_tuple(Field("qteType", &QTETypeRecord::qteType),
                                          Field("tapEventViewTemplate", &QTETypeRecord::tapEventViewTemplate),
                                          Field("holdEventViewTemplate", &QTETypeRecord::holdEventViewTemplate),
                                          Field("doubleEventViewTemplate", &QTETypeRecord::doubleEventViewTemplate),
                                          Field("swipeEventViewTemplate", &QTETypeRecord::swipeEventViewTemplate)));
  }

  // Bubble is value 0 and the default, so a row that sets no qteType looks the same as one that
  // names Bubble.
  Marivel::QTEType qteType = Marivel::QTEType::Bubble;
  std::string tapEventViewTemplate{};
  std::string holdEventViewTemplate{};
  std::string doubleEventViewTemplate{};
  std::string swipeEventViewTemplate{};
};

} // namespace Marivel::Data::TableDatabase::Records
