/*
 * Adapts the battle's account refresh to PlayFabUserManager. The done callback passes through
 * unchanged, while Report turns the manager's error object into the report text that the battle's
 * failure handler takes.
 */
#include "backend/user/PlayFabAccountRefresh.h"

#include "backend/user/PlayFabUserManager.h"

namespace Marivel {
namespace {

PlayFabUserManager::Failure Report(IAccountRefresh::Failure onFailure) {
  return [onFailure = std::move(onFailure)](const PlayFabUserManager::Error& error) {
    // An empty handler is allowed, so both refreshes can wrap theirs unchecked.
    if (onFailure) {
      onFailure(error.GenerateErrorReport());
    }
  };
}

} // namespace

void PlayFabAccountRefresh::RefreshInventoryAndCurrencies(std::function<void()> onDone, Failure onFailure) {
  PlayFabUserManager::RefreshInventoryAndCurrencies(std::move(onDone), Report(std::move(onFailure)));
}

void PlayFabAccountRefresh::RefreshUserExperienceAndLevel(std::function<void()> onDone, Failure onFailure) {
  PlayFabUserManager::RefreshUserExperienceAndLevel(std::move(onDone), {}, Report(std::move(onFailure)));
}

} // namespace Marivel
