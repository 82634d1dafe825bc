#pragma once

#include "platform/playfab/local/CloudScriptContext.h"

namespace platform::playfab {

// Rewards kept for the player until collected (prizes and compensations given outside the game).
// Each carries a stable "RewardId", so a collection names the reward itself and a stale choice
// made from an older list is refused instead of taking whatever now stands at its place.
class PendingRewardRules {
public:
  static void Register(CloudScriptTable& table);

  // A fresh id, unique within `pending`.
  static std::string NewRewardId(std::mt19937& random, const nlohmann::json& pending);
};

} // namespace platform::playfab
