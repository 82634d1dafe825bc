#pragma once

#include "foundation/serialization/JsonField.h"

#include <string>
#include <tuple>

namespace Marivel {

// One day of the daily reward table (the backend's title data "ProgressiveRewardTable").
struct DailyRewardData {
  // The text of a boolean ("true"/"True" or "false"/"False"); the reward id tells the kind too.
  std::string IsCurrency;
  // "Exp", a numeric catalog item id or a resource name.
  std::string Id;
  int Amount = 0;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("IsCurrency", &DailyRewardData::IsCurrency), Field("Id", &DailyRewardData::Id),
                           Field("Amount", &DailyRewardData::Amount));
  }
};

} // namespace Marivel
