/*
 * Writes the server data handed to the callback to the debug log, without parsing it.
 */
#include "foundation/analytics/LoadServerDataDelegate.h"

#include "engine/core/Debug.h"

namespace Marivel::Analytics {

void LoadServerDataDelegate::loadServerDataDidFinished(const std::string& jsonString) const {
  engine::Debug::Log("Received server data: " + jsonString);
}

} // namespace Marivel::Analytics
