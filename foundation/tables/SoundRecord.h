/*
 * Ties a sound name to its volume and audio clip, read from JSON through Fields().
 */
#pragma once

#include "foundation/tables/AudioClipReference.h"
#include "foundation/tables/BaseRecord.h"

#include <memory>
#include <string>
#include <tuple>

namespace Marivel::Data::TableDatabase::Records {

// A sound effect by name.
class SoundRecord : public Quorin::TableDatabase::Core::Record<SoundRecord> {
public:
  const std::string& SoundEffectName() const { return soundEffectName; }
  float Volume() const { return volume; }
  // Unwraps the clip from its reference, so callers share ownership by copying the pointer and
  // never see the wrapper.
  const std::shared_ptr<engine::AudioClip>& SoundEffect() const { return soundEffect.clip; }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(BaseRecord::Fields(), std::make_tuple(Field("soundEffectName", &SoundRecord::soundEffectName),
                                                                Field("volume", &SoundRecord::volume),
                                                                Field("soundEffect", &SoundRecord::soundEffect)));
  }

  std::string soundEffectName{};
  // Full volume is the default: a row without a volume plays at 1, not silently at 0.
  float volume = 1.0f;
  Marivel::Data::AudioClipReference soundEffect{};
};

} // namespace Marivel::Data::TableDatabase::Records
