#pragma once

#include "platform/playfab/local/CloudScriptContext.h"

namespace platform::playfab {

// The cheat functions of the debug panel; a release server refuses them.
class DebugRules {
public:
  static void Register(CloudScriptTable& table);
};

} // namespace platform::playfab
