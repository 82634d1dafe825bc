#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Marivel {

// Assets by addressable id, cached for the whole run so icons used by many list rows load once
// and then arrive synchronously. Only successful loads are cached: a failed load answers its
// callback with nullptr and the next request for that id tries again.
class AddressableHelper {
public:
  using Callback = std::function<void(std::shared_ptr<const engine::Asset>)>;
  using ListCallback = std::function<void(std::vector<std::shared_ptr<const engine::Asset>>)>;

  AddressableHelper() = delete;

  // Cached: the callback runs inside the call. Otherwise a load starts and the callback runs when
  // it completes (on a later frame). Two requests before the first completes load twice.
  static void LoadObject(const std::string& id, Callback callback);
  // Sets the asset's key as the image's sprite on arrival, only while the image still exists.
  static void LoadSprite(const std::string& id, engine::Image* image);
  // Every asset with the label; nothing is cached.
  static void LoadCollection(const std::string& label, ListCallback callback);

  static bool IsCached(const std::string& id);
  static void Reset();

private:
  static std::unordered_map<std::string, std::shared_ptr<const engine::Asset>>& Cache();
};

} // namespace Marivel
