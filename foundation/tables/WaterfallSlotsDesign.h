/*
 * Names the three templates a slot row is built from and maps each to a JSON key spelled like the
 * member, capital letter included.
 */
#pragma once

#include "foundation/serialization/JsonField.h"

#include <string>
#include <tuple>

namespace Marivel::Data::TableDatabase::Records {

// A selectable Waterfall slot-row design: its piece templates.
struct WaterfallSlotsDesign {
  std::string SlotTemplate{};
  std::string LinkTemplate{};
  std::string EdgeTemplate{};

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    // The strings are the stored names, so renaming a member alone leaves existing data readable.
    return std::make_tuple(Field("SlotTemplate", &WaterfallSlotsDesign::SlotTemplate),
                           Field("LinkTemplate", &WaterfallSlotsDesign::LinkTemplate),
                           Field("EdgeTemplate", &WaterfallSlotsDesign::EdgeTemplate));
  }
};

} // namespace Marivel::Data::TableDatabase::Records
