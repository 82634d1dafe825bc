#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "foundation/pool/IPoolItem.h"

namespace PoolTests {

// A pooled view as the battle's markers are: it counts its Init calls and notes where it stood
// when it was switched on.
class PooledMarker : public engine::Component, public Common::Pool::IPoolItem {
public:
  void Init() override { ++initCount; }

  int initCount = 0;
  engine::Vector3 positionWhenEnabled{};

protected:
  void OnEnable() override { positionWhenEnabled = transform()->Position(); }
};

inline PooledMarker* MakeMarker() { return engine::GameObject::Create("Marker")->AddComponent<PooledMarker>(); }

} // namespace PoolTests
