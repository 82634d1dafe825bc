#include "game/startup/GameLogInReceivers.h"

#include "engine/core/Debug.h"
#include "foundation/container/ContainerManager.h"
#include "game/online/OnlineComposition.h"
#include "menus/levelup/LevelUpDialog.h"

namespace Marivel::Game {

void GameLogInReceivers::MultiplayerSettings(const std::string& json) {
  OnlineComposition::ReceiveMultiplayerSettings(json);
}

void GameLogInReceivers::TutorialLevels(const std::string& json) {
  engine::Debug::LogWarning("TutorialLevels (no receiver): " + json);
}

void GameLogInReceivers::HideLevelUpDialog() {
  if (const auto dialog = Common::Container::ContainerManager::Find<MainMenu::LevelUpDialog>()) {
    dialog->RefreshLastShownLevel();
    dialog->Hide();
  }
}

} // namespace Marivel::Game
