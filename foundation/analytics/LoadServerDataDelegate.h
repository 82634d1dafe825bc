#pragma once

#include <string>

namespace Marivel::Analytics {

// The publisher library's server-data callback; the data is only logged.
class LoadServerDataDelegate {
public:
  void loadServerDataDidFinished(const std::string& jsonString) const;
};

} // namespace Marivel::Analytics
