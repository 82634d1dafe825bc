#pragma once

#include "dancers/controllers/IBotPlayer.h"
#include "foundation/tables/BotDifficultyLevel.h"
#include "multiplayer/bots/MultiplayerBotSaveData.h"
#include "progression/players/BasePlayer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Marivel {

// A generated room member that dances by its difficulty and seed. Only the master draws bots; the
// other members rebuild the same bot from its JSON record.
class MultiplayerBot final : public BasePlayer, public Dancers::IBotPlayer {
public:
  // A new bot: ready flag false, RandomSeed drawn in 0..100.
  MultiplayerBot(std::string playerId, std::string playerName, Sexes sex, int level, int experience,
                 std::vector<std::string> currentCharacters, std::vector<CharacterPtr> characters,
                 std::vector<PersonnelPtr> personnel, BotDifficultyLevel difficultyLevel);
  // A bot rebuilt from its record: every field from the record, ready flag included.
  explicit MultiplayerBot(const MultiplayerBotSaveData& saveData);

  BotDifficultyLevel DifficultyLevel() const override { return difficultyLevel; }
  std::int32_t RandomSeed() const override { return randomSeed; }
  bool IsBot() const override { return true; }
  int Level() const;
  int Experience() const;

  MultiplayerBotSaveData ToSaveData() const;
  // The players' text followed by ", DifficultyLevel: " and the difficulty's name.
  std::string ToString() const override;

  // The compact JSON array of the records of these bots, in order (the room property's value).
  static std::string ToJson(const std::vector<std::shared_ptr<MultiplayerBot>>& bots);
  // The bots of such an array; a text that does not read gives none (and a log line).
  static std::vector<std::shared_ptr<MultiplayerBot>> FromJson(const std::string& json);

private:
  BotDifficultyLevel difficultyLevel = BotDifficultyLevel::Player;
  std::int32_t randomSeed = 0;
};

} // namespace Marivel
