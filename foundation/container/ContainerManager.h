#pragma once

#include "foundation/common/TypeName.h"
#include "foundation/container/IContainerItem.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Common::Container {

// The one service registry of the run: at most one service per type, keyed by the type argument
// of the registering call (so a service added under an interface is found only under it). It
// holds shared references and never makes services; only Clear disposes what it drops.
// Main thread only. Lookups walk a short list (a few dozen services at most).
class ContainerManager {
public:
  // Refused, with an error log, when T is taken; the registered service stays.
  template <typename T>
  static void Add(std::shared_ptr<T> service) {
    static_assert(std::is_base_of_v<IContainerItem, T>, "services implement IContainerItem");
    const std::type_index key(typeid(T));
    if (const Entry* existing = Find(key)) {
      LogDuplicate(key, service.get(), existing->item.get());
      return;
    }
    Insert(key, std::move(service));
  }

  // Drops whatever is under T (without disposing it) and registers service.
  template <typename T>
  static void AddOrReplace(std::shared_ptr<T> service) {
    static_assert(std::is_base_of_v<IContainerItem, T>, "services implement IContainerItem");
    const std::type_index key(typeid(T));
    Erase(key);
    Insert(key, std::move(service));
  }

  // The service under T; null with the error "Container item {0} doesn't exist in the container."
  template <typename T>
  static std::shared_ptr<T> Get() {
    static_assert(std::is_base_of_v<IContainerItem, T>, "services implement IContainerItem");
    const std::type_index key(typeid(T));
    const Entry* entry = Find(key);
    if (entry == nullptr) {
      LogMissing(key, MissingLevel::Error);
      return nullptr;
    }
    return std::dynamic_pointer_cast<T>(entry->item);
  }

  // The service under T, or defaultService with the same text as a warning when none.
  template <typename T>
  static std::shared_ptr<T> Get(std::shared_ptr<T> defaultService) {
    static_assert(std::is_base_of_v<IContainerItem, T>, "services implement IContainerItem");
    const std::type_index key(typeid(T));
    const Entry* entry = Find(key);
    if (entry == nullptr) {
      LogMissing(key, MissingLevel::Warning);
      return defaultService;
    }
    return std::dynamic_pointer_cast<T>(entry->item);
  }

  // The service under T, or null without a log line: for optional parts that may be absent.
  template <typename T>
  static std::shared_ptr<T> Find() {
    static_assert(std::is_base_of_v<IContainerItem, T>, "services implement IContainerItem");
    const Entry* entry = Find(std::type_index(typeid(T)));
    return entry == nullptr ? nullptr : std::dynamic_pointer_cast<T>(entry->item);
  }

  template <typename T>
  static bool Contains() {
    return Contains(std::type_index(typeid(T)));
  }
  static bool Contains(std::type_index type);

  // Unregisters without disposing; nothing happens when absent.
  template <typename T>
  static void Remove() {
    Erase(std::type_index(typeid(T)));
  }

  // Disposes every service (in registration order) while all are still registered, so a
  // Dispose may look others up, then empties the registry.
  static void Clear();

private:
  struct Entry {
    std::type_index key = std::type_index(typeid(void));
    std::shared_ptr<IContainerItem> item;
  };
  enum class MissingLevel { Warning, Error };

  static std::vector<Entry>& Items();
  // Empties the registry first, then drops the services it held.
  static void ReleaseAll();
  static const Entry* Find(std::type_index key);
  static void Insert(std::type_index key, std::shared_ptr<IContainerItem> item);
  static void Erase(std::type_index key);
  static void LogDuplicate(std::type_index key, const IContainerItem* refused, const IContainerItem* registered);
  static void LogMissing(std::type_index key, MissingLevel level);
};

} // namespace Common::Container
