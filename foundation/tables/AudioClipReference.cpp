/*
 * Converts clip references to and from JSON by their key alone; the loaded clip itself is never
 * written.
 */
#include "foundation/tables/AudioClipReference.h"

#include "foundation/sound/AudioClipAssets.h"

namespace Common::Serialization {

Json JsonConverter<Marivel::Data::AudioClipReference>::Write(const Marivel::Data::AudioClipReference& value) {
  return value.key.empty() ? Json(nullptr) : Json(value.key);
}

void JsonConverter<Marivel::Data::AudioClipReference>::Read(const Json& json,
                                                            Marivel::Data::AudioClipReference& value) {
  if (json.is_null()) {
    // Resets key and clip together, so a reused value does not keep its earlier clip.
    value = {};
    return;
  }
  if (!json.is_string()) {
    // The replace handler keeps invalid UTF-8 in the offending value from raising a different
    // error while this message is built.
    throw JsonException("Cannot read an audio clip: expected its asset key, got " +
                        json.dump(-1, ' ', false, Json::error_handler_t::replace));
  }
  value.key = json.get<std::string>();
  // An empty key skips the load and ends up like null.
  value.clip = value.key.empty() ? nullptr : Marivel::AudioClipAssets::Load(value.key);
}

} // namespace Common::Serialization
