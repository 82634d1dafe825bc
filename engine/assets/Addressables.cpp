/*
 * Loads assets by key or by label, posting the work to the main-thread queue and answering through
 * an operation object or a callback. Both paths end in one cached loader and share a single state
 * holding the cache, the labels and a generation number. Each posted load carries the generation
 * it was made in and does nothing if a reset has changed it since.
 */
#include "engine/assets/Addressables.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/AssetProviders.h"
#include "engine/core/Debug.h"
#include "engine/core/Invoke.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/StaticResets.h"

#include <algorithm>
#include <map>
#include <utility>

namespace engine {
namespace {

struct State {
  std::map<std::string, std::shared_ptr<const Asset>, std::less<>> cache;
  std::vector<std::pair<std::string, std::string>> labels; // (label, key) in the order added
  // Loads posted before a reset must not answer into the next run.
  unsigned generation = 0;
};

State& Get() {
  static State state;
  return state;
}

const bool registered = StaticResets::Register("Addressables", [] { Addressables::Reset(); });

std::shared_ptr<const Asset> LoadNow(const std::string& key) {
  State& state = Get();
  if (auto it = state.cache.find(key); it != state.cache.end()) {
    return it->second;
  }
  auto asset = AssetLoader::Load(key, AssetLoader::LogMissing::No);
  // A failure is not cached, so the next request for the key tries the loader again.
  if (asset == nullptr) {
    Debug::LogWarning("Addressable asset failed to load: '" + key + "'");
    return nullptr;
  }
  state.cache.emplace(key, asset);
  return asset;
}

} // namespace

std::shared_ptr<AddressableOperation> Addressables::LoadAsset(std::string key, Callback callback) {
  auto operation = std::make_shared<AddressableOperation>();
  const unsigned generation = Get().generation;
  MainThreadQueue::Post([operation, generation, key = std::move(key), callback = std::move(callback)] {
    // After a reset the operation stays not done and its callback is not called.
    if (generation != Get().generation) {
      return;
    }
    // Filled in before the callback runs, so the callback can already read the finished operation.
    operation->result = LoadNow(key);
    operation->done = true;
    if (callback) {
      SafeInvoke("addressable load callback", callback, operation->result);
    }
  });
  return operation;
}

void Addressables::LoadAssetsWithLabel(std::string label, ListCallback callback) {
  const unsigned generation = Get().generation;
  MainThreadQueue::Post([generation, label = std::move(label), callback = std::move(callback)] {
    if (generation != Get().generation) {
      return;
    }
    std::vector<std::string> keys;
    for (const auto& [tag, key] : Get().labels) {
      if (tag == label) {
        keys.push_back(key);
      }
    }
    for (auto& key : AssetProviders::KeysWithLabel(label)) {
      keys.push_back(std::move(key));
    }
    // A key can come from both the added labels and the providers; the first occurrence wins, so
    // a, b, a gives a, b.
    std::vector<std::string> unique;
    for (auto& key : keys) {
      if (std::find(unique.begin(), unique.end(), key) == unique.end()) {
        unique.push_back(std::move(key));
      }
    }
    std::vector<std::shared_ptr<const Asset>> assets;
    for (const auto& key : unique) {
      // Assets that fail to load are left out, so the list can be shorter than the keys, or empty.
      if (auto asset = LoadNow(key)) {
        assets.push_back(std::move(asset));
      }
    }
    if (callback) {
      SafeInvoke("addressable label callback", callback, std::move(assets));
    }
  });
}

void Addressables::AddLabel(std::string label, std::string key) {
  for (const auto& entry : Get().labels) {
    if (entry.first == label && entry.second == key) {
      return;
    }
  }
  Get().labels.emplace_back(std::move(label), std::move(key));
}

bool Addressables::IsCached(std::string_view key) { return Get().cache.find(key) != Get().cache.end(); }

// Drops only the cache's own references: assets held elsewhere stay alive, and labels and posted
// loads are untouched.
void Addressables::ClearCache() { Get().cache.clear(); }

void Addressables::Reset() {
  State& state = Get();
  state.cache.clear();
  state.labels.clear();
  ++state.generation;
}

} // namespace engine
