#pragma once

namespace Common::Pool {

// Something a pool keeps: Init runs once, right after the pool made the item.
class IPoolItem {
public:
  virtual ~IPoolItem() = default;
  virtual void Init() = 0;
};

} // namespace Common::Pool
