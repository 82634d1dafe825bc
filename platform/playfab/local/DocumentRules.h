#pragma once

#include "platform/playfab/local/CloudScriptContext.h"

namespace platform::playfab {

// The player document: saving dancers and staff, equipment, selling a dancer, clearing the
// dancer and staff items from the inventory, and reading it all back.
class DocumentRules {
public:
  static void Register(CloudScriptTable& table);
};

} // namespace platform::playfab
