#pragma once

#include "engine/core/Debug.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/serialization/JsonSerializer.h"
#include "progression/catalog/IInventoryItem.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace Marivel {

// The typed catalog item with record T. The custom data is read once, in the constructor; text
// that does not read leaves the item without a record and says so in the log, so a broken data
// file is found rather than silently showing an empty item.
template <typename T>
class BaseInventoryItem : public IInventoryItem {
public:
  explicit BaseInventoryItem(CatalogItem entry) : item(std::move(entry)) {
    try {
      customData = Common::Serialization::JsonSerializer::Deserialize<T>(item.CustomData);
    } catch (const std::exception& error) {
      engine::Debug::LogError("Could not read the custom data of catalog item " + item.ItemId + " (" + item.ItemClass +
                              "): " + error.what());
      customData.reset();
    }
  }

  std::string LocalizedDisplayName() const override {
    return Localization::LocalizationManager::GetLocalizedString(item.DisplayName);
  }
  std::string LocalizedDescription() const override {
    return Localization::LocalizationManager::GetLocalizedString(item.Description);
  }
  const CatalogItem& Item() const override { return item; }
  const T* CustomData() const override { return customData ? &*customData : nullptr; }
  // "{0} x1" with the display name.
  std::string GetContentAsString() const override { return LocalizedDisplayName() + " x1"; }
  // The class name, then "code: amount " for every price.
  std::string ToString() const override {
    std::string text = std::string(ClassName()) + " ";
    for (const auto& [code, amount] : item.VirtualCurrencyPrices) {
      text += code + ": " + std::to_string(amount) + " ";
    }
    return text;
  }

protected:
  virtual const char* ClassName() const = 0;

private:
  CatalogItem item;
  std::optional<T> customData;
};

} // namespace Marivel
