#pragma once

#include <string>

namespace Marivel {

// The chat application of the realtime service configuration. The local service takes any
// non-empty id; the default names this game's chat application.
struct ChatAppSettings {
  std::string AppIdChat = "marivel-chat";

  static ChatAppSettings& Current();
};

} // namespace Marivel
