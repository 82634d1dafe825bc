#pragma once

#include "engine/platform/SystemLanguage.h"

#include <chrono>
#include <string>

namespace Marivel::Application {

// What the application layer reads of the local player's account. The account itself belongs to
// the progression model, which implements this; ApplicationManager::PlayerAccountAs<T> hands the
// full account to the layers that know it.
class IPlayerAccount {
public:
  virtual ~IPlayerAccount() = default;

  virtual const std::string& PlayerId() const = 0;
  virtual const std::string& PlayerName() const = 0;
  // False while the player has not chosen the dancer's sex (a new account).
  virtual bool HasSex() const = 0;
  // Unknown until chosen at start-up or read from the backend.
  virtual engine::SystemLanguage Language() const = 0;
  virtual void SetLanguage(engine::SystemLanguage language) = 0;
  // When this session started (the pause analytics report it); the epoch while unknown.
  virtual std::chrono::system_clock::time_point SessionStartTime() const { return {}; }
};

} // namespace Marivel::Application
