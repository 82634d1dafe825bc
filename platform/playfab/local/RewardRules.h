#pragma once

#include "platform/playfab/local/CloudScriptContext.h"

namespace platform::playfab {

// Rewards outside battles: quests, daily check-in rewards, the timed-reward chain and pending
// rewards.
class RewardRules {
public:
  static void Register(CloudScriptTable& table);
};

} // namespace platform::playfab
