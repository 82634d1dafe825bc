#pragma once

#include "foundation/tables/AudioClipReference.h"
#include "foundation/tables/BaseRecord.h"

#include <memory>
#include <string>
#include <tuple>
#include <utility>

namespace Marivel::Data::TableDatabase::Records {

// A music track by the name it is asked for, with the text shown for it.
class MusicRecord : public Quorin::TableDatabase::Core::Record<MusicRecord> {
public:
  MusicRecord() = default;
  // A record for a clip loaded by its address alone: full volume.
  explicit MusicRecord(std::shared_ptr<engine::AudioClip> audioClip) : volume(1.0f) {
    clip.key = audioClip != nullptr ? audioClip->Name() : std::string();
    clip.clip = std::move(audioClip);
  }

  const std::string& DisplayName() const { return displayName; }
  const std::string& MusicName() const { return musicName; }
  float Volume() const { return volume; }
  const std::shared_ptr<engine::AudioClip>& Clip() const { return clip.clip; }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(BaseRecord::Fields(),
                          std::make_tuple(Field("displayName", &MusicRecord::displayName),
                                          Field("musicName", &MusicRecord::musicName),
                                          Field("volume", &MusicRecord::volume), Field("clip", &MusicRecord::clip)));
  }

  std::string displayName{};
  std::string musicName{};
  float volume = 1.0f;
  Marivel::Data::AudioClipReference clip{};
};

} // namespace Marivel::Data::TableDatabase::Records
