#pragma once

#include "battle/qte/EventModel.h"
#include "foundation/serialization/JsonField.h"

#include <tuple>
#include <vector>

namespace Marivel {

// The root object of a QTE file: every event of the level, in any order.
struct EventsPreset {
  std::vector<EventModelPtr> Events;

  static constexpr auto Fields() {
    return std::make_tuple(Common::Serialization::Field("Events", &EventsPreset::Events));
  }
};

} // namespace Marivel
