#pragma once

#include "platform/playfab/local/CloudScriptContext.h"

namespace platform::playfab {

// Rewards outside battles: quests, daily check-in rewards and the timed-reward chain.
class RewardRules {
public:
  static void Register(CloudScriptTable& table);
};

} // namespace platform::playfab
