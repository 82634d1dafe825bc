#pragma once

#include "foundation/tables/BotDifficultyLevel.h"
#include "foundation/tables/Sexes.h"
#include "progression/common/PersonnelType.h"

#include <memory>
#include <string>
#include <vector>

namespace Marivel {

class CharacterInventoryItem;
class MultiplayerBot;
class PersonnelInventoryItem;
class PlayerAccount;
struct MultiplayerSettings;

// Draws bots around the local player's progress (the master of a room only). Nicknames are handed
// out without repetition per sex until all nine were used, for the whole run.
class MultiplayerBotFactory {
public:
  MultiplayerBotFactory() = delete;

  // With the lobby's settings and the local account; nullptr (and a log line) without either.
  static std::shared_ptr<MultiplayerBot> CreateMultiplayerBot(BotDifficultyLevel difficulty);
  // The same draw around the given account with the given settings.
  static std::shared_ptr<MultiplayerBot> CreateMultiplayerBot(BotDifficultyLevel difficulty,
                                                              const MultiplayerSettings& settings,
                                                              const PlayerAccount& reference);

  static Sexes GetRandomSex();
  static std::string GetRandomName(Sexes sex);
  static std::shared_ptr<PersonnelInventoryItem> GetRandomPersonnel(PersonnelType type);
  static std::shared_ptr<CharacterInventoryItem> GetRandomCharacterItemWithRarity(Sexes sex, int rarity);

  static const std::vector<std::string>& MaleBotsNames();
  static const std::vector<std::string>& FemaleBotsNames();

  static void Reset();
};

} // namespace Marivel
