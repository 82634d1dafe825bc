#include "foundation/container/ContainerManager.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"

#include <algorithm>

namespace Common::Container {
namespace {

// Text form of a service in log lines: its concrete class, or nothing for a null reference.
std::string TextOf(const IContainerItem* item) {
  return item == nullptr ? std::string() : Common::TypeName(std::type_index(typeid(*item)));
}

} // namespace

void ContainerManager::ReleaseAll() {
  // Released outside the registry: a service's destructor may look services up (and must find
  // none) while the others are being destroyed.
  std::vector<Entry> released;
  released.swap(Items());
  released.clear();
}

std::vector<ContainerManager::Entry>& ContainerManager::Items() {
  static std::vector<Entry> items;
  // A test reset only forgets the services; disposing them could reach statics already reset.
  static const bool registered = engine::StaticResets::Register("ContainerManager", [] { ReleaseAll(); });
  (void)registered;
  return items;
}

const ContainerManager::Entry* ContainerManager::Find(std::type_index key) {
  for (const Entry& entry : Items()) {
    if (entry.key == key) {
      return &entry;
    }
  }
  return nullptr;
}

void ContainerManager::Insert(std::type_index key, std::shared_ptr<IContainerItem> item) {
  Items().push_back(Entry{key, std::move(item)});
}

void ContainerManager::Erase(std::type_index key) {
  auto& items = Items();
  // The removed service is released after the registry is consistent again: its destructor may
  // look services up.
  std::vector<Entry> released;
  for (auto it = items.begin(); it != items.end();) {
    if (it->key == key) {
      released.push_back(std::move(*it));
      it = items.erase(it);
    } else {
      ++it;
    }
  }
}

bool ContainerManager::Contains(std::type_index type) { return Find(type) != nullptr; }

void ContainerManager::Clear() {
  // A snapshot, because a Dispose may add or remove services.
  std::vector<std::shared_ptr<IContainerItem>> snapshot;
  snapshot.reserve(Items().size());
  for (const Entry& entry : Items()) {
    snapshot.push_back(entry.item);
  }
  for (const auto& item : snapshot) {
    if (item != nullptr) {
      item->Dispose();
    }
  }
  snapshot.clear();
  ReleaseAll();
}

void ContainerManager::LogDuplicate(std::type_index key, const IContainerItem* refused,
                                    const IContainerItem* registered) {
  const std::string type = Common::TypeName(key);
  engine::Debug::LogError("Failed add new item (type=" + type + ", obj=" + TextOf(refused) +
                          ") to the container due to services (type=" + type + ", obj=" + TextOf(registered) +
                          ") already exist.");
}

void ContainerManager::LogMissing(std::type_index key, MissingLevel level) {
  const std::string text = "Container item " + Common::TypeName(key) + " doesn't exist in the container.";
  if (level == MissingLevel::Error) {
    engine::Debug::LogError(text);
  } else {
    engine::Debug::LogWarning(text);
  }
}

} // namespace Common::Container
