/*
 * Defines a computer-controlled player that can be turned into a save record and back, singly or
 * as a JSON list. A new bot draws a random seed, while a restored one takes every value from its
 * record, so ToSaveData followed by the record constructor keeps seed, difficulty and readiness.
 * ToJson and FromJson apply that pair to whole lists. Null entries are left out on the way to the
 * record, so saved lists can be shorter than the live ones.
 */
#include "multiplayer/bots/MultiplayerBot.h"

#include "engine/core/Debug.h"
#include "engine/random/Random.h"
#include "foundation/common/EnumNames.h"
#include "foundation/serialization/JsonSerializer.h"

#include <cmath>

namespace Marivel {
namespace {

using Common::Serialization::JsonFormat;
using Common::Serialization::JsonSerializer;

// Each saved entry becomes a new object, so the bot shares no character with the record it was
// read from.
std::vector<BasePlayer::CharacterPtr> Rebuilt(const std::vector<Social::SaveData::CharacterSaveData>& saved) {
  std::vector<BasePlayer::CharacterPtr> characters;
  for (const auto& data : saved) {
    characters.push_back(std::make_shared<Character>(data));
  }
  return characters;
}

std::vector<BasePlayer::PersonnelPtr> Rebuilt(const std::vector<PersonnelSaveData>& saved) {
  std::vector<BasePlayer::PersonnelPtr> personnel;
  for (const auto& data : saved) {
    personnel.push_back(std::make_shared<PersonnelSaveData>(data));
  }
  return personnel;
}

} // namespace

// The seed is the random value times 100, rounded up: 0.421 gives 42.1 and so 43. Two bots can
// therefore draw the same seed.
MultiplayerBot::MultiplayerBot(std::string playerId, std::string playerName, Sexes sex, int level, int experience,
                               std::vector<std::string> currentCharacters, std::vector<CharacterPtr> characters,
                               std::vector<PersonnelPtr> personnel, BotDifficultyLevel difficulty)
    : BasePlayer(std::move(playerId), std::move(playerName), sex, level, experience, std::move(currentCharacters),
                 std::move(characters), std::move(personnel)),
      difficultyLevel(difficulty), randomSeed(static_cast<std::int32_t>(std::ceil(engine::Random::Value() * 100.0f))) {}

MultiplayerBot::MultiplayerBot(const MultiplayerBotSaveData& saveData)
    : BasePlayer(saveData.PlayerId, saveData.PlayerName, saveData.Sex, saveData.Level, saveData.Experience,
                 saveData.CurrentCharacters, Rebuilt(saveData.Characters), Rebuilt(saveData.Personnel)),
      difficultyLevel(saveData.DifficultyLevel), randomSeed(saveData.RandomSeed) {
  // Set in the body because it belongs to the base class, whose constructor is not given it.
  IsReadyForMultiplayerMatch = saveData.IsReadyForMultiplayerMatch;
}

// A bot without an experience model reports 0 here and in Experience, and ToSaveData stores that
// 0.
int MultiplayerBot::Level() const { return ExperienceModel ? ExperienceModel->Level : 0; }
int MultiplayerBot::Experience() const { return ExperienceModel ? ExperienceModel->Experience : 0; }

// Every field written here has its counterpart in the record constructor; a field added to only
// one of them is lost in a round trip.
MultiplayerBotSaveData MultiplayerBot::ToSaveData() const {
  MultiplayerBotSaveData data;
  data.PlayerId = PlayerId();
  data.PlayerName = PlayerName();
  data.Sex = Sex();
  data.Level = Level();
  data.Experience = Experience();
  data.RandomSeed = randomSeed;
  data.IsReadyForMultiplayerMatch = IsReadyForMultiplayerMatch;
  data.CurrentCharacters = CurrentCharacters;
  for (const auto& character : Characters) {
    if (character) {
      data.Characters.push_back(character->ToSaveData());
    }
  }
  for (const auto& member : Personnel) {
    if (member) {
      // Personnel members are already save records, so they are copied by value, while characters
      // have to be converted first.
      data.Personnel.push_back(*member);
    }
  }
  data.DifficultyLevel = difficultyLevel;
  return data;
}

std::string MultiplayerBot::ToString() const {
  return BasePlayer::ToString() + ", DifficultyLevel: " + Common::EnumName(difficultyLevel);
}

std::string MultiplayerBot::ToJson(const std::vector<std::shared_ptr<MultiplayerBot>>& bots) {
  std::vector<MultiplayerBotSaveData> records;
  for (const auto& bot : bots) {
    if (bot) {
      records.push_back(bot->ToSaveData());
    }
  }
  return JsonSerializer::Serialize(records, JsonFormat::Compressed);
}

// Gives the complete list or none of it: a JsonException is logged and leads to an empty list, so
// callers cannot tell unreadable text from a list with no bots. Exceptions of other types pass
// through to the caller.
std::vector<std::shared_ptr<MultiplayerBot>> MultiplayerBot::FromJson(const std::string& json) {
  std::vector<std::shared_ptr<MultiplayerBot>> bots;
  try {
    for (const auto& record : JsonSerializer::Deserialize<std::vector<MultiplayerBotSaveData>>(json)) {
      bots.push_back(std::make_shared<MultiplayerBot>(record));
    }
  } catch (const Common::Serialization::JsonException& error) {
    engine::Debug::LogError(std::string("MultiplayerBots could not be read: ") + error.what());
    bots.clear();
  }
  return bots;
}

} // namespace Marivel
