#pragma once

#include "platform/playfab/local/CloudScriptContext.h"

namespace platform::playfab {

// Friend requests, friends' dancers, the daily reset of lent dancers and room invites.
class FriendRules {
public:
  static void Register(CloudScriptTable& table);
};

} // namespace platform::playfab
