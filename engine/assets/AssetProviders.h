#pragma once

#include "engine/assets/Asset.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A source of assets by key that another layer plugs in (sprites by name, audio clips, anything
// that is not a plain file). `load` answers nullptr for keys it does not serve; `keysWithLabel`
// (may be empty) lists the keys it tags with a label.
struct AssetProvider {
  std::function<std::shared_ptr<const Asset>(std::string_view key)> load;
  std::function<std::vector<std::string>(std::string_view label)> keysWithLabel;
};

// Providers are asked in registration order, before templates and files. Main thread only.
// Providers are part of a run's state: the test reset clears them, so register them at start-up.
class AssetProviders {
public:
  // Replaces a provider of the same name.
  static void Register(std::string name, AssetProvider provider);
  static void Unregister(std::string_view name);
  static bool Has(std::string_view name);

  // The first provider's answer for the key, or nullptr. A provider that throws is logged and skipped.
  static std::shared_ptr<const Asset> Load(std::string_view key);
  static std::vector<std::string> KeysWithLabel(std::string_view label);

  static void Reset();
};

} // namespace engine
