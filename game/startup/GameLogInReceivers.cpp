/*
 * Passes data that arrives with the login on to the parts of the game that use it. The multiplayer
 * settings are forwarded as unparsed text, while the tutorial levels are parsed here and then
 * replace the database's list in one step.
 */
#include "game/startup/GameLogInReceivers.h"

#include "battle/tutorial/TutorialGameLevel.h"
#include "battle/tutorial/TutorialLevelsDatabase.h"
#include "engine/core/Debug.h"
#include "foundation/serialization/JsonException.h"
#include "foundation/serialization/JsonSerializer.h"
#include "foundation/container/ContainerManager.h"
#include "game/online/OnlineComposition.h"
#include "menus/levelup/LevelUpDialog.h"

#include <memory>
#include <string>
#include <vector>

namespace Marivel::Game {

void GameLogInReceivers::MultiplayerSettings(const std::string& json) {
  OnlineComposition::ReceiveMultiplayerSettings(json);
}

void GameLogInReceivers::TutorialLevels(const std::string& json) {
  std::vector<TutorialGameLevel> levels;
  try {
    // Parsing fills a local list, so the database is not touched until the whole text has been
    // read. Only JsonException is caught; other exceptions reach the caller.
    levels = Common::Serialization::JsonSerializer::Deserialize<std::vector<TutorialGameLevel>>(json);
  } catch (const Common::Serialization::JsonException& error) {
    // The tutorial levels stay as they were: the chosen levels are then played as they are.
    engine::Debug::LogError(std::string("TutorialLevels could not be read: ") + error.what());
    return;
  }
  // The database takes shared pointers, so each parsed level is moved into its own; levels holds
  // only moved-from objects afterwards.
  std::vector<std::shared_ptr<TutorialGameLevel>> shared;
  shared.reserve(levels.size());
  for (auto& level : levels) {
    shared.push_back(std::make_shared<TutorialGameLevel>(std::move(level)));
  }
  TutorialLevelsDatabase::SetTutorialLevels(std::move(shared));
}

void GameLogInReceivers::HideLevelUpDialog() {
  if (const auto dialog = Common::Container::ContainerManager::Find<MainMenu::LevelUpDialog>()) {
    dialog->RefreshLastShownLevel();
    dialog->Hide();
  }
}

} // namespace Marivel::Game
