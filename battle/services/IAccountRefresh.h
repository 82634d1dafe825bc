#pragma once

#include <functional>
#include <string>

namespace Marivel {

// Brings the local account up to date after the server changed it (after a level, a restore).
// The backend layer implements it. Each call answers exactly one of its two callbacks.
class IAccountRefresh {
public:
  using Failure = std::function<void(const std::string& error)>;

  virtual ~IAccountRefresh() = default;

  virtual void RefreshInventoryAndCurrencies(std::function<void()> onDone, Failure onFailure) = 0;
  virtual void RefreshUserExperienceAndLevel(std::function<void()> onDone, Failure onFailure) = 0;
};

} // namespace Marivel
