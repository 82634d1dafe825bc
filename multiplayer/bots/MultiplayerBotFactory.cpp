#include "multiplayer/bots/MultiplayerBotFactory.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"
#include "engine/random/Random.h"
#include "multiplayer/bots/MultiplayerBot.h"
#include "multiplayer/settings/MultiplayerSettings.h"
#include "progression/account/PlayerAccount.h"

#include <algorithm>

namespace Marivel {
namespace {

struct State {
  std::vector<std::string> usedMaleNames;
  std::vector<std::string> usedFemaleNames;
};

State& Get() {
  static State state;
  return state;
}

const bool registered = engine::StaticResets::Register("MultiplayerBotFactory", [] { MultiplayerBotFactory::Reset(); });

} // namespace

const std::vector<std::string>& MultiplayerBotFactory::MaleBotsNames() {
  static const std::vector<std::string> names{"Breakbeat", "DJ Voltage", "Moonwalker", "Bassline", "Kid Groove",
                                              "Neon Rex",  "Spinback",   "Lockstep",   "Flashfoot"};
  return names;
}

const std::vector<std::string>& MultiplayerBotFactory::FemaleBotsNames() {
  static const std::vector<std::string> names{"Glitter", "Miss Tempo", "Starlight", "Velvet", "Roxy Beat",
                                              "Pirouette", "Disco Dee", "Luna Step", "Shimmer"};
  return names;
}

Sexes MultiplayerBotFactory::GetRandomSex() { return engine::Random::Value() >= 0.5f ? Sexes::Male : Sexes::Female; }

std::string MultiplayerBotFactory::GetRandomName(Sexes sex) {
  const auto& names = sex == Sexes::Male ? MaleBotsNames() : FemaleBotsNames();
  auto& used = sex == Sexes::Male ? Get().usedMaleNames : Get().usedFemaleNames;
  std::vector<std::string> free;
  for (const auto& name : names) {
    if (std::find(used.begin(), used.end(), name) == used.end()) {
      free.push_back(name);
    }
  }
  const std::string name = free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
  used.push_back(name);
  if (used.size() >= names.size()) {
    used.clear();
  }
  return name;
}

std::shared_ptr<PersonnelInventoryItem> MultiplayerBotFactory::GetRandomPersonnel(PersonnelType /*type*/) {
  return nullptr;
}

std::shared_ptr<CharacterInventoryItem> MultiplayerBotFactory::GetRandomCharacterItemWithRarity(Sexes /*sex*/,
                                                                                                 int /*rarity*/) {
  return nullptr;
}

std::shared_ptr<MultiplayerBot> MultiplayerBotFactory::CreateMultiplayerBot(BotDifficultyLevel /*difficulty*/) {
  return nullptr;
}

std::shared_ptr<MultiplayerBot> MultiplayerBotFactory::CreateMultiplayerBot(BotDifficultyLevel /*difficulty*/,
                                                                            const MultiplayerSettings& /*settings*/,
                                                                            const PlayerAccount& /*reference*/) {
  return nullptr;
}

void MultiplayerBotFactory::Reset() { Get() = State{}; }

} // namespace Marivel
