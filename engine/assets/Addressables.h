#pragma once

#include "engine/assets/Asset.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A pending addressable load that a routine can poll. `Result` is nullptr until done, and stays
// nullptr when the load failed.
class AddressableOperation {
public:
  bool IsDone() const { return done; }
  const std::shared_ptr<const Asset>& Result() const { return result; }

private:
  friend class Addressables;
  bool done = false;
  std::shared_ptr<const Asset> result;
};

// Addressable assets by key, resolved as AssetLoader does (providers, templates, files).
// Every load completes on a later frame through the main-thread queue, never inside the call,
// even when the asset is already cached. A failure delivers nullptr after a log line and is not
// cached, so a later load tries again; successes are cached for the run. Two loads of one key
// each complete. Main thread only.
class Addressables {
public:
  using Callback = std::function<void(std::shared_ptr<const Asset>)>;
  using ListCallback = std::function<void(std::vector<std::shared_ptr<const Asset>>)>;

  static std::shared_ptr<AddressableOperation> LoadAsset(std::string key, Callback callback = nullptr);
  // Every asset carrying the label (own labels first, then the providers'), in that order, without
  // duplicates; keys that fail to load are left out (each logged).
  static void LoadAssetsWithLabel(std::string label, ListCallback callback);

  // Tags a key with a label for LoadAssetsWithLabel.
  static void AddLabel(std::string label, std::string key);

  static bool IsCached(std::string_view key);
  static void ClearCache();
  static void Reset();
};

} // namespace engine
