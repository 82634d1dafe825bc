#pragma once

#include <memory>

namespace Marivel {

class PlayerAccount;

// The local player's account held by the registered ApplicationManager; nullptr (quietly)
// before start-up registered it, e.g. for bots and tools.
class LocalAccount {
public:
  LocalAccount() = delete;
  static std::shared_ptr<PlayerAccount> Get();
};

} // namespace Marivel
