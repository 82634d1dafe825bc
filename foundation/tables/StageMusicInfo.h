#pragma once

#include "foundation/serialization/JsonField.h"
#include "foundation/tables/StageDifficulty.h"

#include <string>
#include <tuple>

namespace Marivel::Data {

// A level's track. Two levels have the same track when their Clip texts are equal.
struct StageMusicInfo {
  std::string Artist;
  std::string Name;
  StageDifficulty Difficulty = StageDifficulty::Easy;
  int Bpm = 0;
  // Asset key of the track's audio.
  std::string Clip;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("Artist", &StageMusicInfo::Artist), Field("Name", &StageMusicInfo::Name),
                           Field("Difficulty", &StageMusicInfo::Difficulty), Field("Bpm", &StageMusicInfo::Bpm),
                           Field("Clip", &StageMusicInfo::Clip));
  }
};

} // namespace Marivel::Data
