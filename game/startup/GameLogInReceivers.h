#pragma once

#include "backend/login/ILogInReceivers.h"

namespace Marivel::Game {

// What the login loads for the layers above the backend. The multiplayer settings and the
// tutorial levels have no owner in the game yet: they are logged and kept nowhere.
class GameLogInReceivers final : public ILogInReceivers {
public:
  explicit GameLogInReceivers(std::shared_ptr<IQuestsBackend> questsBackend)
      : questsBackend(std::move(questsBackend)) {}

  void MultiplayerSettings(const std::string& json) override;
  void TutorialLevels(const std::string& json) override;
  // Levels loaded from the backend are not celebrated.
  void HideLevelUpDialog() override;
  std::shared_ptr<IQuestsBackend> QuestsBackend() override { return questsBackend; }

private:
  std::shared_ptr<IQuestsBackend> questsBackend;
};

} // namespace Marivel::Game
