#pragma once

#include "battle/services/CameraManagerInfo.h"

namespace Marivel {

class IBattleUIManager;

// The game scene's installer as its set-up steps see it.
class IGameInstaller {
public:
  virtual ~IGameInstaller() = default;
  virtual IBattleUIManager* BattleUIManager() const = 0;
  virtual const Marivel::CameraManagerInfo& CameraManagerInfo() const = 0;
  virtual void OnComboEffectsManagerCreated() = 0;
  virtual void OnBattleUICreated() = 0;
};

} // namespace Marivel
