/*
 * Describes an achievement's texts and icons, and maps them to their serialized names.
 */
#pragma once

#include "foundation/serialization/JsonField.h"

#include <string>
#include <tuple>

namespace Marivel {

// An achievement definition (title data "AdditionalLevelRewards").
struct AdditionalReward {
  int Id = 0;
  std::string CompletedIconAddressable;
  std::string NotCompletedIconAddressable;
  std::string Title;
  std::string Description;

  // The serialized names differ from the members, such as "noicon" for
  // NotCompletedIconAddressable, so renaming a member must leave its string alone to keep reading
  // existing data.
  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("id", &AdditionalReward::Id),
                           Field("icon", &AdditionalReward::CompletedIconAddressable),
                           Field("noicon", &AdditionalReward::NotCompletedIconAddressable),
                           Field("title", &AdditionalReward::Title), Field("descr", &AdditionalReward::Description));
  }
};

} // namespace Marivel
