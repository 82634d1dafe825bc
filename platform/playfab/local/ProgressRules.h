#pragma once

#include "platform/playfab/local/CloudScriptContext.h"

namespace platform::playfab {

// Progress outside battles: Diror Udezez chapters, default dancers and multiplayer entry and results.
class ProgressRules {
public:
  static void Register(CloudScriptTable& table);
};

} // namespace platform::playfab
