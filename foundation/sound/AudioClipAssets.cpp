/*
 * Turns clip keys into WAV files under the asset root, decodes them and hands the clips out as
 * engine assets. EnsureRegistered puts LoadClip among the engine's asset providers. Load does that
 * first, then asks the general resource lookup and unwraps the result with FromAsset. Decoded
 * clips stay in one static map until Reset empties it.
 */
#include "foundation/sound/AudioClipAssets.h"

#include "engine/assets/AssetProviders.h"
#include "engine/assets/AssetRoot.h"
#include "engine/assets/Resources.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

namespace Marivel {
namespace {

// Keyed by the file key with its extension, so "Sounds/Click01" and "Sounds/Click01.wav" share one
// entry. The local static is built on first use, whatever the order of other static
// initialisation.
std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> cache;
  return cache;
}

// The initialiser runs for its side effect: it hands Reset to the engine's static resets at
// start-up.
const bool registered = engine::StaticResets::Register("AudioClipAssets", [] { AudioClipAssets::Reset(); });

bool EndsWithWav(std::string_view key) { return key.size() >= 4 && key.substr(key.size() - 4) == ".wav"; }

std::shared_ptr<const engine::Asset> LoadClip(std::string_view key) {
  const std::string fileKey = EndsWithWav(key) ? std::string(key) : std::string(key) + ".wav";
  // The key is checked before it is resolved to a path on disk.
  if (!engine::AssetRoot::IsSafeRelativePath(fileKey)) {
    return nullptr;
  }
  const auto file = engine::AssetRoot::Resolve(fileKey);
  // With an error code the file test reports failure as false instead of throwing.
  std::error_code error;
  if (!file.has_value() || !std::filesystem::is_regular_file(*file, error)) {
    return nullptr;
  }
  auto cached = Cache().find(fileKey);
  if (cached == Cache().end()) {
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in) {
      engine::Debug::LogError("AudioClipAssets: could not read '" + file->string() + "'");
      return nullptr;
    }
    auto clip = engine::WavDecoder::Decode(bytes.str(), file->stem().string());
    if (clip == nullptr) {
      // A failed decode is not cached, so the next request tries the file again.
      return nullptr;
    }
    cached = Cache().emplace(fileKey, std::move(clip)).first;
  }
  // Each call wraps the shared clip in a new asset that carries the key as it was asked for.
  auto asset = std::make_shared<engine::Asset>();
  asset->kind = engine::AssetKind::Object;
  asset->key = std::string(key);
  asset->payload = cached->second;
  return asset;
}

} // namespace

void AudioClipAssets::EnsureRegistered() {
  (void)registered;
  if (!engine::AssetProviders::Has(PROVIDER_NAME)) {
    engine::AssetProviders::Register(std::string(PROVIDER_NAME), engine::AssetProvider{LoadClip, nullptr});
  }
}

std::shared_ptr<engine::AudioClip> AudioClipAssets::FromAsset(const std::shared_ptr<const engine::Asset>& asset) {
  if (asset == nullptr) {
    return nullptr;
  }
  // The type must match the payload LoadClip stores exactly, a shared pointer to a non-const clip.
  const auto* clip = asset->Get<std::shared_ptr<engine::AudioClip>>();
  return clip != nullptr ? *clip : nullptr;
}

std::shared_ptr<engine::AudioClip> AudioClipAssets::Load(std::string_view key) {
  EnsureRegistered();
  auto clip = FromAsset(engine::Resources::Load(key));
  if (clip == nullptr) {
    engine::Debug::LogWarning("AudioClipAssets: no audio clip for '" + std::string(key) + "'");
  }
  return clip;
}

void AudioClipAssets::Reset() { Cache().clear(); }

} // namespace Marivel
