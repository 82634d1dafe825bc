#pragma once

#include "progression/dancers/Character.h"
#include "progression/levels/GameLevelReward.h"
#include "progression/quests/QuestModel.h"

#include <memory>
#include <vector>

namespace Marivel::Assets::InternalAssets::Scripts::Common::Extensions {

enum class ShrinkRewards { No, Yes };

class GenericCollectionExtensions {
public:
  // The rewards of all quests in order; merged by ShrinkGameLevelRewards when asked.
  static std::vector<Marivel::GameLevelReward>
  GetGameLevelRewards(const std::vector<std::shared_ptr<Marivel::QuestModel>>& quests, ShrinkRewards shrink);
  // New entries, one per (Id, Source) pair in first-seen order, with the amounts summed; the
  // input is not changed.
  static std::vector<Marivel::GameLevelReward>
  ShrinkGameLevelRewards(const std::vector<Marivel::GameLevelReward>& rewards);
  // The dancer with the largest total of all its dance attributes, the earliest among equals;
  // null for an empty list.
  static std::shared_ptr<Marivel::Character>
  GetCharacterWithHighestPower(const std::vector<std::shared_ptr<Marivel::Character>>& characters);
};

} // namespace Marivel::Assets::InternalAssets::Scripts::Common::Extensions
