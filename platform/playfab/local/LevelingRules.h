#pragma once

#include "platform/playfab/local/CloudScriptContext.h"

namespace platform::playfab {

// Training: experience, ability and staff levels raised with drinks, qualification raised with
// shards, and the leveling tables the game shows.
class LevelingRules {
public:
  static void Register(CloudScriptTable& table);
};

} // namespace platform::playfab
