#pragma once

#include "platform/playfab/local/CloudScriptContext.h"

namespace platform::playfab {

// Level start and completion, the out-of-HP restore and booster use: "startStoryLevelTest",
// "completeLevel", "tryRestoreHP", "consumeItems".
class LevelRules {
public:
  static void Register(CloudScriptTable& table);
};

} // namespace platform::playfab
