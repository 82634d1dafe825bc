#include "progression/extensions/GenericCollectionExtensions.h"

#include <algorithm>

namespace Marivel::Assets::InternalAssets::Scripts::Common::Extensions {

std::vector<Marivel::GameLevelReward>
GenericCollectionExtensions::GetGameLevelRewards(const std::vector<std::shared_ptr<Marivel::QuestModel>>& quests,
                                                 ShrinkRewards shrink) {
  std::vector<Marivel::GameLevelReward> rewards;
  for (const auto& quest : quests) {
    if (quest != nullptr) {
      rewards.insert(rewards.end(), quest->Rewards.begin(), quest->Rewards.end());
    }
  }
  return shrink == ShrinkRewards::Yes ? ShrinkGameLevelRewards(rewards) : rewards;
}

std::vector<Marivel::GameLevelReward>
GenericCollectionExtensions::ShrinkGameLevelRewards(const std::vector<Marivel::GameLevelReward>& rewards) {
  std::vector<Marivel::GameLevelReward> result;
  for (const auto& reward : rewards) {
    // Only the first merged reward of an id takes more of it, and only from the same source; a
    // reward of that id from another source stays an entry of its own.
    auto found = std::find_if(result.begin(), result.end(),
                              [&](const Marivel::GameLevelReward& entry) { return entry.Id == reward.Id; });
    if (found != result.end() && found->Source != reward.Source) {
      found = result.end();
    }
    if (found != result.end()) {
      found->SetAmount(found->Amount + reward.Amount);
    } else {
      result.emplace_back(reward.Id, reward.Amount, reward.Source);
    }
  }
  return result;
}

std::shared_ptr<Marivel::Character> GenericCollectionExtensions::GetCharacterWithHighestPower(
    const std::vector<std::shared_ptr<Marivel::Character>>& characters) {
  std::shared_ptr<Marivel::Character> strongest;
  int strongestTotal = 0;
  for (const auto& character : characters) {
    if (character == nullptr) {
      continue;
    }
    const int total = character->GetAllDanceAttributes().TotalAttributes().TotalAttributes();
    // Strictly greater: the earliest of equal dancers stays.
    if (strongest == nullptr || total > strongestTotal) {
      strongest = character;
      strongestTotal = total;
    }
  }
  return strongest;
}

} // namespace Marivel::Assets::InternalAssets::Scripts::Common::Extensions
