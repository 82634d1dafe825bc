#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <string_view>

namespace Marivel {

// Audio clips as assets: a key such as "Sounds/Click01" names the shipped file
// "Sounds/Click01.wav" (the extension may be given too). The provider decodes each file once per
// run and shares the clip; the clip is named after the file ("Click01"), which is what the sound
// service compares when it stops a sound by name.
class AudioClipAssets {
public:
  AudioClipAssets() = delete;

  static constexpr std::string_view PROVIDER_NAME = "AudioClips";

  // Registers the provider with engine/assets unless it is there already.
  static void EnsureRegistered();
  // The clip of a key, synchronously; nullptr with a warning when there is none.
  static std::shared_ptr<engine::AudioClip> Load(std::string_view key);
  // The clip an asset holds, or nullptr.
  static std::shared_ptr<engine::AudioClip> FromAsset(const std::shared_ptr<const engine::Asset>& asset);

  static void Reset();
};

} // namespace Marivel
