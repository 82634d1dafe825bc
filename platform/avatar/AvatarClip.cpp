/*
 * Reads dance clips from JSON and samples them into poses. Load fetches the asset text, Parse
 * builds one AvatarClip per named entry, and Find hands a clip to the caller, who samples it by
 * cycle position. Sample turns that position into a beat and asks SampleTrack for each bone and
 * both hip channels, so a track without keys simply rests at 0.
 */
#include "platform/avatar/AvatarClip.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace platform::avatar {
namespace {

constexpr float PI = 3.14159265f;

// Half a cosine wave: 0 gives 0, 0.25 about 0.15, 0.5 gives 0.5 and 1 gives 1, with no speed at
// either end.
float Ease(float t) { return 0.5f - 0.5f * std::cos(t * PI); }

// Each key is a [beat, value] pair. Malformed pairs are skipped and a track that is no array gives
// no keys; order and range are not checked, so the file must keep the order that SetTrack asks
// for.
std::vector<AvatarClip::Key> ReadKeys(const nlohmann::json& track) {
  std::vector<AvatarClip::Key> keys;
  if (!track.is_array()) {
    return keys;
  }
  for (const auto& key : track) {
    if (key.is_array() && key.size() == 2 && key[0].is_number() && key[1].is_number()) {
      keys.push_back({key[0].get<float>(), key[1].get<float>()});
    }
  }
  return keys;
}

} // namespace

// A length that is not positive becomes 1 beat, so the loop always has an extent. One track per
// bone is allocated here, which lets SetTrack and Sample index without checking.
AvatarClip::AvatarClip(std::string clipName, float clipBeats)
    : name(std::move(clipName)), beats(clipBeats > 0.0f ? clipBeats : 1.0f), boneTracks(HUMAN_BONE_COUNT) {}

void AvatarClip::SetParameters(std::string mirror, std::string cycleOffset) {
  mirrorParameter = std::move(mirror);
  cycleOffsetParameter = std::move(cycleOffset);
}

void AvatarClip::SetTrack(HumanBone bone, std::vector<Key> keys) { boneTracks[Index(bone)] = std::move(keys); }

void AvatarClip::SetTrack(Channel channel, std::vector<Key> keys) {
  (channel == Channel::HipsX ? hipsX : hipsY) = std::move(keys);
}

// Example with 4 beats and keys (1, 10) and (3, 30): beat 0.5 lies before the first key, so the
// stretch runs from beat 3 to 1 + 4 = 5. The position becomes 4.5, t is 0.75, eased to about 0.85,
// and the value is about 12.9.
float AvatarClip::SampleTrack(const std::vector<Key>& keys, float beat) const {
  if (keys.empty()) {
    return 0.0f;
  }
  if (keys.size() == 1) {
    return keys.front().value;
  }
  // The key at or before the beat, and the next one (the first again, a loop later).
  std::size_t at = keys.size() - 1;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].beat > beat) {
      at = i == 0 ? keys.size() - 1 : i - 1;
      break;
    }
  }
  const Key& from = keys[at];
  const bool wraps = at + 1 == keys.size();
  const Key& to = wraps ? keys.front() : keys[at + 1];
  float start = from.beat;
  float end = wraps ? to.beat + beats : to.beat;
  float position = beat;
  if (wraps && position < start) {
    position += beats; // before the first key: still on the stretch from the last one
  }
  const float span = end - start;
  // Two keys on the same beat give a span of 0; the value of the earlier one is held instead of
  // dividing by zero.
  const float t = span > 0.0f ? std::clamp((position - start) / span, 0.0f, 1.0f) : 0.0f;
  return from.value + (to.value - from.value) * Ease(t);
}

AvatarPose AvatarClip::Sample(float normalizedTime) const {
  // Keeps the fraction, also for negative times: 1.25 gives 0.25 and -0.25 gives 0.75. An infinite
  // or NaN time gives NaN here and is replaced by the start of the cycle.
  float cycle = normalizedTime - std::floor(normalizedTime);
  if (!std::isfinite(cycle)) {
    cycle = 0.0f;
  }
  const float beat = cycle * beats;
  AvatarPose pose;
  for (std::size_t i = 0; i < HUMAN_BONE_COUNT; ++i) {
    pose.angles[i] = SampleTrack(boneTracks[i], beat);
  }
  pose.hipsOffset = {SampleTrack(hipsX, beat), SampleTrack(hipsY, beat), 0.0f};
  return pose;
}

std::shared_ptr<AvatarClipLibrary> AvatarClipLibrary::Parse(std::string_view jsonText) {
  auto library = std::make_shared<AvatarClipLibrary>();
  // With exceptions off, broken text comes back as a discarded value, which the next check
  // catches.
  const auto root = nlohmann::json::parse(jsonText, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("clips") || !root["clips"].is_array()) {
    engine::Debug::LogError("Not an avatar clip file");
    return library;
  }
  library->SetBpm(root.value("bpm", 0.0f));
  for (const auto& entry : root["clips"]) {
    if (!entry.is_object() || !entry.value("name", nlohmann::json()).is_string()) {
      engine::Debug::LogWarning("A clip without a name was skipped");
      continue;
    }
    AvatarClip clip(entry["name"].get<std::string>(), entry.value("beats", 4.0f));
    clip.SetParameters(entry.value("mirrorParameter", std::string()),
                       entry.value("cycleOffsetParameter", std::string()));
    // A named copy, because items() only refers to its object and a temporary would be gone while
    // the loop runs.
    const nlohmann::json tracks = entry.value("tracks", nlohmann::json::object());
    for (const auto& [track, keys] : tracks.items()) {
      if (track == "HipsX") {
        clip.SetTrack(AvatarClip::Channel::HipsX, ReadKeys(keys));
      } else if (track == "HipsY") {
        clip.SetTrack(AvatarClip::Channel::HipsY, ReadKeys(keys));
      } else if (const auto bone = BoneFromName(track)) {
        clip.SetTrack(*bone, ReadKeys(keys));
      } else {
        engine::Debug::LogWarning("Clip " + clip.Name() + " animates an unknown bone " + track);
      }
    }
    library->Add(std::move(clip));
  }
  return library;
}

std::shared_ptr<const AvatarClipLibrary> AvatarClipLibrary::Load(std::string_view file) {
  const std::string key = "Avatars/Clips/" + std::string(file);
  const auto asset = engine::AssetLoader::Load(key);
  if (asset == nullptr || asset->kind != engine::AssetKind::Json) {
    engine::Debug::LogError("The dance clips " + key + " could not be read");
    // An empty library rather than null, so callers can go straight to Find and handle its
    // nullptr.
    return std::make_shared<AvatarClipLibrary>();
  }
  return Parse(asset->text);
}

// The first of equal names wins. The pointer refers into the library's vector: it ends with the
// library, and a later Add may invalidate it.
const AvatarClip* AvatarClipLibrary::Find(std::string_view clipName) const {
  for (const AvatarClip& clip : clips) {
    if (clip.Name() == clipName) {
      return &clip;
    }
  }
  return nullptr;
}

} // namespace platform::avatar
