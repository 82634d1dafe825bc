#include "menus/mainmenu/DailyRewardsAutoOpen.h"

#include "engine/core/StaticResets.h"

namespace Marivel::MainMenu {

std::optional<DailyRewardsAutoOpen::Grant>& DailyRewardsAutoOpen::LastOpened() {
  static std::optional<Grant> grant;
  static const bool registered =
      engine::StaticResets::Register("DailyRewardsAutoOpen.LastOpened", [] { grant.reset(); });
  (void)registered;
  return grant;
}

bool DailyRewardsAutoOpen::ShouldOpen(const DailyRewardCheckData& check) {
  if (!check.CanHaveReward) {
    return false;
  }
  // While a reward is due the backend dates the grant on its own clock, so its day tells one
  // day's grant from the next even when the streak has started again.
  const Grant grant{check.Streak, std::chrono::floor<std::chrono::days>(check.NextEligibleGrant)};
  std::optional<Grant>& last = LastOpened();
  if (last == grant) {
    return false;
  }
  last = grant;
  return true;
}

} // namespace Marivel::MainMenu
