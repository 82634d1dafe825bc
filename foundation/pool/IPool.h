#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Common::Pool {

// A pool of scene components. Queued items are inactive; handed-out items are active and belong
// to the caller until PutBack.
template <typename T>
class IPool {
public:
  virtual ~IPool() = default;

  // How many items are queued.
  virtual int Size() const = 0;
  virtual void PutBack(T* item) = 0;
  // Null when the pool has nothing to give.
  virtual T* GetItem() = 0;
  // As GetItem, with the world pose set before the item is activated.
  virtual T* GetItem(engine::Vector3 position, engine::Quaternion rotation) = 0;
  // Forgets the queue; the items themselves are left as they are.
  virtual void Reset() = 0;
};

} // namespace Common::Pool
