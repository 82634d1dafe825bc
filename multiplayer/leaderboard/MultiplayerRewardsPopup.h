#pragma once

#include "backend/leaderboards/LeaderboardPrizesModel.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/dialogs/BaseDialog.h"
#include "foundation/ui/ViewSpawner.h"
#include "foundation/widgets/LoadingIcon.h"

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace Marivel {

// The prize table of the multiplayer leaderboard ("MultiplayerPrizes"): one row per place range,
// the range of the local player's current place marked and counting down to the next reset;
// when the countdown runs out the table and the marking are read again.
class MultiplayerRewardsPopup : public BaseDialog {
public:
  static constexpr const char* ROW_TEMPLATE = "Multiplayer/MultiplayerRewardItemView";
  using Clock = std::chrono::system_clock;

  static void BuildTemplate(engine::GameObject& root);
  static void RegisterTemplates();

  const std::vector<std::shared_ptr<LeaderboardPrizeItem>>& Items() const { return items; }
  const std::shared_ptr<LeaderboardPrizeItem>& ValidItem() const { return validItem; }
  bool IsCountingDown() const { return tick.Connected(); }
  Common::GUI::ViewSpawner* Rows() const { return spawner.Get(); }
  // One countdown step against engine::Clock (the global timer calls it every second).
  void RefreshCountdown();

protected:
  void OnInitialize() override;
  void OnDestroy() override;

private:
  void Load();
  void OnPrizeTable(const LeaderboardPrizesModel& table);
  void OnPosition(int position0);
  void ShowRows();

  std::vector<std::shared_ptr<LeaderboardPrizeItem>> items;
  std::shared_ptr<LeaderboardPrizeItem> validItem;
  std::optional<Clock::time_point> resetTime;
  std::optional<Clock::time_point> expiredReset;
  engine::Connection tick;
  engine::Ref<Common::GUI::ViewSpawner> spawner;
  engine::Ref<LoadingIcon> loadingIcon;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> overlayButton;
};

} // namespace Marivel
