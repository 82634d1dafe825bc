/*
 * Ties a template string to a marker family and describes both for serialization, behind the base
 * record's own fields.
 */
#pragma once

#include "foundation/tables/BaseRecord.h"
#include "foundation/tables/QTEType.h"

#include <string>
#include <tuple>

namespace Marivel::Data::TableDatabase::Records {

// A loading-screen tip image for one marker family.
class TipImageRecord : public Quorin::TableDatabase::Core::Record<TipImageRecord> {
public:
  // The method hides the enum's name inside the class, so the type is spelled with its namespace
  // here and on the member.
  Marivel::QTEType QTEType() const { return qteType; }
  const std::string& Template() const { return template_; }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(BaseRecord::Fields(), std::make_tuple(Field("qteType", &TipImageRecord::qteType),
                                                                Field("template", &TipImageRecord::template_)));
  }

  Marivel::QTEType qteType = Marivel::QTEType::Bubble;
  // The underscore avoids the C++ keyword; the JSON name is plain "template".
  std::string template_{};
};

} // namespace Marivel::Data::TableDatabase::Records
