#pragma once

#include "battle/services/CameraManagerInfo.h"
#include "battle/services/ICameraManager.h"

#include <memory>

namespace Marivel {

// Makes the battle camera director over the scene's camera rig. The dancers layer implements it;
// null when there is none (the battle then runs without camera moves).
class ICameraFactory {
public:
  virtual ~ICameraFactory() = default;
  virtual std::shared_ptr<ICameraManager> CreateCameraManager(const CameraManagerInfo& info) = 0;
};

} // namespace Marivel
