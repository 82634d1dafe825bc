/*
 * Builds a bot player around one dancer. The same generated instance id goes to the dancer and to
 * the current selection, which ties the two together.
 */
#include "dancers/bots/StageBot.h"

#include "progression/dancers/Character.h"

#include <memory>

namespace Marivel::Dancers {

StageBot::StageBot(const std::string& name, BotDifficultyLevel level, std::int32_t seed,
                   const std::string& dancerItemId)
    : BasePlayer(name), level(level), seed(seed) {
  SetPlayerId("Bot-" + name);
  const std::string instanceId = "bot-" + name + "-" + dancerItemId;
  Characters.push_back(std::make_shared<Character>(dancerItemId, instanceId));
  CurrentCharacters = {instanceId};
}

} // namespace Marivel::Dancers
