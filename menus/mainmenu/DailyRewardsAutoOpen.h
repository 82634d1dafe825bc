#pragma once

#include "backend/records/DailyRewardCheckData.h"

#include <chrono>
#include <optional>

namespace Marivel::MainMenu {

// Whether the main menu opens the daily rewards by itself for a check it made on entry. It does
// so once for each grant the backend offers (its streak, on the backend's day): a player who
// closed them and comes back to the menu the same day is not shown them again, while the next
// day's grant opens them once more. The button opens them at any time.
class DailyRewardsAutoOpen {
public:
  DailyRewardsAutoOpen() = delete;

  // True when the check offers a reward not opened by itself yet; that grant is then remembered.
  static bool ShouldOpen(const DailyRewardCheckData& check);

private:
  struct Grant {
    int streak = 0;
    std::chrono::sys_days day{};
    bool operator==(const Grant&) const = default;
  };
  static std::optional<Grant>& LastOpened();
};

} // namespace Marivel::MainMenu
