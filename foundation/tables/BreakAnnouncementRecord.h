#pragma once

#include "foundation/tables/BaseRecord.h"

#include <string>
#include <tuple>

namespace Marivel::Data::TableDatabase::Records {

// The banner shown for a break; the widget picks the row by how many breaks came before.
class BreakAnnouncementRecord : public Quorin::TableDatabase::Core::Record<BreakAnnouncementRecord> {
public:
  const std::string& Sprite() const { return sprite; }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(BaseRecord::Fields(), std::make_tuple(Field("sprite", &BreakAnnouncementRecord::sprite)));
  }

  std::string sprite{};
};

} // namespace Marivel::Data::TableDatabase::Records
