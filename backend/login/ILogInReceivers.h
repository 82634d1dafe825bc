#pragma once

#include "progression/quests/IQuestsBackend.h"

#include <memory>
#include <string>

namespace Marivel {

// Receivers of what the login loads whose owners sit above the backend layer. The game
// composition hands one in (LogInToPlayFabState::SetReceivers); without one each record is
// logged and kept nowhere.
class ILogInReceivers {
public:
  virtual ~ILogInReceivers() = default;

  virtual void MultiplayerSettings(const std::string& json) = 0;
  virtual void TutorialLevels(const std::string& json) = 0;
  // Refreshes the last shown level of a registered level-up dialog and hides it.
  virtual void HideLevelUpDialog() = 0;
  // The backend of the quest service made during the load.
  virtual std::shared_ptr<IQuestsBackend> QuestsBackend() = 0;
};

} // namespace Marivel
