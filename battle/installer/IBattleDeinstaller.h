#pragma once

namespace Marivel {

// The battle tear-down as its step sees it.
class IBattleDeinstaller {
public:
  virtual ~IBattleDeinstaller() = default;
  virtual void StartWork() = 0;
  virtual void OnManagersDeinstalled() = 0;
};

} // namespace Marivel
