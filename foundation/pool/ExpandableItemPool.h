#pragma once

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Invoke.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/common/TypeName.h"
#include "foundation/pool/IPool.h"
#include "foundation/pool/IPoolItem.h"

#include <deque>
#include <functional>
#include <type_traits>
#include <utility>

namespace Common::Pool {

// A first-in first-out pool that grows by one item whenever it is asked while empty. Items are
// made by the creator, initialised once, and switched off while they wait in the queue; nothing
// is destroyed by the pool. The queue holds engine references, so an item destroyed with its
// container while queued is dropped instead of handed out.
template <typename T>
class ExpandableItemPool : public IPool<T> {
  static_assert(std::is_base_of_v<engine::Component, T>, "pooled items are scene components");
  static_assert(std::is_base_of_v<IPoolItem, T>, "pooled items implement IPoolItem");

public:
  // Makes a new item, or answers null when it cannot (the pool then logs and makes nothing).
  using CreatorDelegate = std::function<T*()>;

  ExpandableItemPool(CreatorDelegate creator, int preCreation) : itemCreator(std::move(creator)) {
    PreCreate(preCreation);
  }
  ~ExpandableItemPool() override = default;
  ExpandableItemPool(const ExpandableItemPool&) = delete;
  ExpandableItemPool& operator=(const ExpandableItemPool&) = delete;

  int InitializedItemsCount() const { return initializedItemsCount; }

  int Size() const override { return static_cast<int>(container.size()); }

  void PutBack(T* item) override {
    if (item == nullptr) {
      engine::Debug::LogWarning("[Pool] PutBack of a null " + TypeName<T>() + " ignored");
      return;
    }
    item->gameObject()->SetActive(false);
    container.emplace_back(item);
  }

  T* GetItem() override {
    T* item = TakeFront();
    if (item != nullptr) {
      item->gameObject()->SetActive(true);
    }
    return item;
  }

  T* GetItem(engine::Vector3 position, engine::Quaternion rotation) override {
    T* item = TakeFront();
    if (item != nullptr) {
      item->transform()->SetPosition(position);
      item->transform()->SetRotation(rotation);
      item->gameObject()->SetActive(true);
    }
    return item;
  }

  void Reset() override {
    container.clear();
    initializedItemsCount = 0;
  }

  // Makes one item, initialises it, switches it off and queues it.
  virtual void Create() {
    T* item = nullptr;
    engine::SafeInvoke("pool item creator", [&] { item = itemCreator ? itemCreator() : nullptr; });
    if (item == nullptr) {
      engine::Debug::LogError("[Pool] Could not create an item of " + TypeName<T>());
      return;
    }
    engine::SafeInvoke("pool item Init", [item] { item->Init(); });
    item->gameObject()->SetActive(false);
    container.emplace_back(item);
    ++initializedItemsCount;
  }

protected:
  // For derived pools that must store their own settings before the first item is made.
  explicit ExpandableItemPool(CreatorDelegate creator) : itemCreator(std::move(creator)) {}

  void PreCreate(int preCreation) {
    for (int i = 0; i < preCreation; ++i) {
      Create();
    }
  }

  int initializedItemsCount = 0;

private:
  // The front item, made first when the queue is empty; null when none can be had.
  T* TakeFront() {
    DropDestroyedFront();
    if (container.empty()) {
      Create();
    }
    if (container.empty()) {
      return nullptr;
    }
    T* item = container.front().Get();
    container.pop_front();
    return item;
  }

  void DropDestroyedFront() {
    while (!container.empty() && !container.front()) {
      engine::Debug::LogWarning("[Pool] A queued " + TypeName<T>() + " was destroyed outside the pool; dropped");
      container.pop_front();
    }
  }

  CreatorDelegate itemCreator;
  std::deque<engine::Ref<T>> container;
};

} // namespace Common::Pool
