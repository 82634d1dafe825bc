#pragma once

#include "foundation/pool/ExpandableItemPool.h"

#include <algorithm>
#include <utility>

namespace Common::Pool {

// A pool that never makes more than maxItemCount items in all; when they are all handed out,
// GetItem answers null and callers must check.
template <typename T>
class NonExpandableItemPool : public ExpandableItemPool<T> {
public:
  using typename ExpandableItemPool<T>::CreatorDelegate;

  NonExpandableItemPool(CreatorDelegate creator, int preCreation, int maxItemCount)
      : ExpandableItemPool<T>(std::move(creator)), maxItemCount(maxItemCount) {
    this->PreCreate(CheckCount(preCreation, maxItemCount));
  }

  void Create() override {
    if (this->initializedItemsCount < maxItemCount) {
      ExpandableItemPool<T>::Create();
    }
  }

private:
  static int CheckCount(int preCreation, int maxCount) { return std::min(preCreation, maxCount); }

  int maxItemCount = 0;
};

} // namespace Common::Pool
