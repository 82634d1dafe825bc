/*
 * Answers asset requests by id from one static map, falling back to the addressables loader and
 * storing what it delivers. Sprite loads take the same path, while label loads bypass the map. The
 * map shares ownership of its assets until Reset or the registered static reset empties it.
 */
#include "foundation/helpers/AddressableHelper.h"

#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Invoke.h"
#include "engine/core/StaticResets.h"

namespace Marivel {

std::unordered_map<std::string, std::shared_ptr<const engine::Asset>>& AddressableHelper::Cache() {
  static std::unordered_map<std::string, std::shared_ptr<const engine::Asset>> cache;
  // Registered once, on the first call; the lambda needs no capture because the map is static.
  static const bool registered = engine::StaticResets::Register("AddressableHelper", [] { cache.clear(); });
  (void)registered;
  return cache;
}

void AddressableHelper::LoadObject(const std::string& id, Callback callback) {
  auto& cache = Cache();
  if (auto found = cache.find(id); found != cache.end()) {
    if (callback) {
      engine::SafeInvoke("AddressableHelper.LoadObject", callback, found->second);
    }
    return;
  }
  engine::Addressables::LoadAsset(id, [id, callback = std::move(callback)](std::shared_ptr<const engine::Asset> asset) {
    if (asset != nullptr) {
      // When two loads of one id overlap, the later arrival replaces the entry.
      Cache()[id] = asset;
    } else {
      engine::Debug::LogWarning("[AddressableHelper] Could not load '" + id + "'");
    }
    if (callback) {
      callback(asset);
    }
  });
}

void AddressableHelper::LoadSprite(const std::string& id, engine::Image* image) {
  // The load may finish after the image is destroyed, so the callback holds a Ref it can test, not
  // the raw pointer.
  engine::Ref<engine::Image> target(image);
  LoadObject(id, [target](std::shared_ptr<const engine::Asset> asset) {
    if (asset != nullptr && target) {
      target->SetSprite(asset->key);
    }
  });
}

void AddressableHelper::LoadCollection(const std::string& label, ListCallback callback) {
  engine::Addressables::LoadAssetsWithLabel(label, [callback = std::move(callback)](auto assets) {
    if (callback) {
      callback(std::move(assets));
    }
  });
}

bool AddressableHelper::IsCached(const std::string& id) { return Cache().contains(id); }

void AddressableHelper::Reset() { Cache().clear(); }

} // namespace Marivel
