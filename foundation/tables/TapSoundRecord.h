/*
 * Holds the sound pairs of one set and a flag, and lists both with their JSON names after the
 * fields inherited from the base record.
 */
#pragma once

#include "foundation/tables/BaseRecord.h"
#include "foundation/tables/SoundPair.h"

#include <tuple>
#include <vector>

namespace Marivel::Data::TableDatabase::Records {

// A tap-sound set; the settable ones are offered to the player.
class TapSoundRecord : public Quorin::TableDatabase::Core::Record<TapSoundRecord> {
public:
  bool IsSettable() const { return isSettable; }
  const std::vector<Marivel::Data::TableDatabase::Records::SoundPair>& SoundPairs() const { return soundPairs; }

  // A member missing from this list is invisible to code that walks it, so a new member needs an
  // entry here as well.
  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(BaseRecord::Fields(), std::make_tuple(Field("isSettable", &TapSoundRecord::isSettable),
                                                                Field("soundPairs", &TapSoundRecord::soundPairs)));
  }

  bool isSettable = false;
  std::vector<Marivel::Data::TableDatabase::Records::SoundPair> soundPairs{};
};

} // namespace Marivel::Data::TableDatabase::Records
