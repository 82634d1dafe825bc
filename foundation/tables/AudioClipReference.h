#pragma once

#include "engine/audio/AudioClip.h"
#include "foundation/serialization/JsonConverter.h"

#include <memory>
#include <string>

namespace Marivel::Data {

// An audio clip named in a table by its asset key ("Sounds/Click01"), resolved when the table
// loads. A key without a clip file keeps the key and no clip (logged at load).
struct AudioClipReference {
  std::string key;
  std::shared_ptr<engine::AudioClip> clip;
};

} // namespace Marivel::Data

// Written and read as the key text; null or "" is no clip.
template <>
struct Common::Serialization::JsonConverter<Marivel::Data::AudioClipReference> {
  static Json Write(const Marivel::Data::AudioClipReference& value);
  static void Read(const Json& json, Marivel::Data::AudioClipReference& value);
};
