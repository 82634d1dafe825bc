#pragma once

#include "battle/services/IAccountRefresh.h"

namespace Marivel {

// The battle's account refresh over PlayFabUserManager: inventory with currencies, and the
// player's level and experience. A failure answers onFailure with the backend's report; a call
// lost for lack of service is replayed and answers onDone then.
class PlayFabAccountRefresh : public IAccountRefresh {
public:
  void RefreshInventoryAndCurrencies(std::function<void()> onDone, Failure onFailure) override;
  void RefreshUserExperienceAndLevel(std::function<void()> onDone, Failure onFailure) override;
};

} // namespace Marivel
