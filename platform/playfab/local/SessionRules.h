#pragma once

#include "platform/playfab/local/CloudScriptContext.h"

namespace platform::playfab {

// Session and analytics functions that change no game state.
class SessionRules {
public:
  static void Register(CloudScriptTable& table);
};

} // namespace platform::playfab
