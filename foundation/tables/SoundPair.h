#pragma once

#include "foundation/serialization/JsonField.h"
#include "foundation/tables/SoundLabel.h"

#include <string>
#include <tuple>

namespace Marivel::Data::TableDatabase::Records {

// The sound a tap-sound set plays for one label.
struct SoundPair {
  Marivel::SoundLabel label = Marivel::SoundLabel::Tap;
  std::string soundEffectName{};

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("label", &SoundPair::label), Field("soundEffectName", &SoundPair::soundEffectName));
  }
};

} // namespace Marivel::Data::TableDatabase::Records
