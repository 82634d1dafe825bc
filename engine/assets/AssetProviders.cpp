/*
 * Keeps a list of named providers and puts questions to them in list order. Load stops at the
 * first asset it gets, while KeysWithLabel joins the answers of all providers that list labels.
 * Both walk a copy of the list and run each callback through SafeInvoke.
 */
#include "engine/assets/AssetProviders.h"

#include "engine/core/Invoke.h"
#include "engine/core/StaticResets.h"

#include <utility>

namespace engine {
namespace {

struct Entry {
  std::string name;
  AssetProvider provider;
};

// The list is built on first use, so code that registers during static initialisation finds it
// ready.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

// The value itself is not needed; initialising it is what registers the reset.
const bool registered = StaticResets::Register("AssetProviders", [] { AssetProviders::Reset(); });

} // namespace

void AssetProviders::Register(std::string name, AssetProvider provider) {
  for (auto& entry : Entries()) {
    if (entry.name == name) {
      // Replacing in place keeps the provider's turn in the order; removing and registering again
      // would move it to the end.
      entry.provider = std::move(provider);
      return;
    }
  }
  Entries().push_back({std::move(name), std::move(provider)});
}

void AssetProviders::Unregister(std::string_view name) {
  std::erase_if(Entries(), [&](const Entry& e) { return e.name == name; });
}

bool AssetProviders::Has(std::string_view name) {
  for (const auto& entry : Entries()) {
    if (entry.name == name) {
      return true;
    }
  }
  return false;
}

std::shared_ptr<const Asset> AssetProviders::Load(std::string_view key) {
  // A copy, so a provider may register or unregister others while it runs.
  auto snapshot = Entries();
  for (const auto& entry : snapshot) {
    if (!entry.provider.load) {
      continue;
    }
    // Declared outside the lambda, so it is still null if the provider throws, and the loop moves
    // on.
    std::shared_ptr<const Asset> asset;
    SafeInvoke("asset provider", [&] { asset = entry.provider.load(key); });
    if (asset != nullptr) {
      return asset;
    }
  }
  return nullptr;
}

std::vector<std::string> AssetProviders::KeysWithLabel(std::string_view label) {
  std::vector<std::string> keys;
  auto snapshot = Entries();
  for (const auto& entry : snapshot) {
    if (!entry.provider.keysWithLabel) {
      continue;
    }
    SafeInvoke("asset provider", [&] {
      // The provider's list is complete before the first key is moved, so a throwing provider adds
      // none. A key listed by two providers appears twice.
      for (auto& key : entry.provider.keysWithLabel(label)) {
        keys.push_back(std::move(key));
      }
    });
  }
  return keys;
}

void AssetProviders::Reset() { Entries().clear(); }

} // namespace engine
