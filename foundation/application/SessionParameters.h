/*
 * Groups three battle delays whose defaults are 2.5, 2 and 1 seconds. Fields stores each under its
 * member's name, so renaming a key breaks the link to values stored earlier.
 */
#pragma once

#include "foundation/serialization/JsonField.h"

#include <tuple>

namespace Marivel::Data {

// Per-level timing of a battle, in seconds.
struct SessionParameters {
  float qteFinishDelay = 2.5f;
  float additionalLoadingTime = 2.0f;
  float preMatchDelay = 1.0f;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("qteFinishDelay", &SessionParameters::qteFinishDelay),
                           Field("additionalLoadingTime", &SessionParameters::additionalLoadingTime),
                           Field("preMatchDelay", &SessionParameters::preMatchDelay));
  }
};

} // namespace Marivel::Data
