#pragma once

#include "backend/records/DailyRewardCheckData.h"
#include "backend/records/DailyRewardData.h"
#include "engine/core/Connection.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/LoadingIcon.h"
#include "foundation/widgets/TabContentView.h"
#include "menus/dailyrewards/DailyRewardsItemModel.h"
#include "menus/dailyrewards/DailyRewardsItemView.h"

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace Marivel {

// The calendar of the daily login reward: the days of the backend's "ProgressiveRewardTable",
// the days already received in this cycle, today's reward and the collect button, enabled when
// the backend says a reward is due and otherwise counting down to the next grant by the
// server's clock. The backend decides everything; the tab only shows and asks.
class DailyRewardsTab : public Scripts::GUI::Tabs::TabContentView {
public:
  using TimePoint = std::chrono::system_clock::time_point;
  static constexpr const char* TEMPLATE = "Economy/DailyRewardsTab";

  static void RegisterTemplate();
  // The check the main menu made at start-up, handed over while it opens the dialog (then no
  // eligibility question is asked); cleared by the main menu right after.
  static void SetHandedOverCheck(std::optional<DailyRewardCheckData> check);
  static const std::optional<DailyRewardCheckData>& HandedOverCheck();
  // The day of the cycle a streak stands on: streak modulo the table's length; -1 for no days.
  static int DayOfStreak(int streak, std::size_t tableLength);

  void TabSelected() override;
  void Hide() override;
  void Collect();

  bool CanCollect() const;
  bool IsInitialized() const { return isInitialized; }
  int ReceivedRewardIndex() const { return receivedRewardIndex; }
  const std::vector<std::shared_ptr<DailyRewardsItemModel>>& Days() const { return models; }
  engine::Button* CollectButton() const { return collectButton.Get(); }
  std::string CollectLabel() const;
  std::string MessageLabel() const;

protected:
  void OnDestroy() override;

private:
  static void BuildTemplate(engine::GameObject& root);
  void InitializeWith(const DailyRewardCheckData& check);
  void OnTableReceived(const std::vector<DailyRewardData>& table);
  void RefreshMarks();
  void SetCollecting(bool active);
  void StartWaitingForNextReward(TimePoint next);
  void OnTick();
  void Fail(const std::string& messageKey);
  void StopLoading();

  std::vector<std::shared_ptr<DailyRewardsItemModel>> models;
  std::vector<DailyRewardsItemView*> dayViews;
  std::vector<DailyRewardData> table;
  int receivedRewardIndex = 0;
  DailyRewardCheckData checkData;
  bool isInitialized = false;
  TimePoint nextRewardTime{};
  TimePoint serverTime{};
  int secondsPassed = 0;

  engine::Ref<engine::Button> collectButton;
  engine::Ref<engine::Text> collectLabel;
  engine::Ref<engine::Text> dayLabel;
  engine::Ref<engine::Text> messageText;
  engine::Ref<engine::GameObject> canCollectMarker;
  engine::Ref<DailyRewardsItemView> currentDayView;
  engine::Ref<engine::GameObject> calendar;
  engine::Ref<LoadingIcon> calendarLoading;
  engine::Ref<LoadingIcon> currentDayLoading;
  engine::Connection tick;
  engine::LifeToken life;
};

} // namespace Marivel
