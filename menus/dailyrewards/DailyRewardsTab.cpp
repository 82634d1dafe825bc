/*
 * Runs the daily reward calendar from backend replies. Selecting the tab obtains an eligibility
 * check, either handed over or requested, and InitializeWith then asks for the server time and the
 * reward table separately. The time reply enables collecting or starts the countdown, while the
 * table reply builds the day models and tiles and marks them. Collect claims the reward, moves the
 * marks to the new streak and runs a fresh check through InitializeWith again. The collect
 * button's interactable state is the shared record of whether a claim may be made, and failures
 * end in Fail, which shows a message.
 */
#include "menus/dailyrewards/DailyRewardsTab.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/content/PlayFabContentManager.h"
#include "backend/user/PlayFabUserManager.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/timer/GlobalTimer.h"
#include "hud/tutorial/TutorialManager.h"
#include "menus/market/EconomyLayout.h"
#include "progression/rewards/ItemsUtil.h"

namespace Marivel {

using Localization::LocalizationManager;

namespace {
constexpr float DAY_SIZE = 190.0f;
constexpr float DAY_STEP = 225.0f;
constexpr std::size_t DAY_COLUMNS = 7;

// The value lives in a function static, so it exists from first use and is shared by all tabs. The
// reset hook is registered once, on that first use, and empties the value when the static resets
// run.
std::optional<DailyRewardCheckData>& HandedOver() {
  static std::optional<DailyRewardCheckData> check;
  static const bool registered = engine::StaticResets::Register("DailyRewardsTab.HandedOver", [] { check.reset(); });
  (void)registered;
  return check;
}
} // namespace

void DailyRewardsTab::SetHandedOverCheck(std::optional<DailyRewardCheckData> check) { HandedOver() = std::move(check); }
const std::optional<DailyRewardCheckData>& DailyRewardsTab::HandedOverCheck() { return HandedOver(); }

// The second modulo keeps a negative streak in range, since C++ gives the remainder the sign of
// the dividend. With 7 days, streak 9 gives 2, and streak -1 gives (-1 + 7) % 7 = 6. The zero test
// comes first because a modulo by zero is undefined.
int DailyRewardsTab::DayOfStreak(int streak, std::size_t tableLength) {
  if (tableLength == 0) {
    return -1;
  }
  const int length = static_cast<int>(tableLength);
  return ((streak % length) + length) % length;
}

void DailyRewardsTab::BuildTemplate(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({1760.0f, 760.0f});
  rect->SetAnchoredPosition({0.0f, -90.0f});
  auto* tab = root.AddComponent<DailyRewardsTab>();
  tab->calendar = PopupLayout::Rect(root, "Calendar", {0.0f, 170.0f}, {1700.0f, 300.0f})->gameObject();
  tab->calendarLoading = EconomyLayout::Spinner(root, "CalendarLoadingIcon", {0.0f, 170.0f}, 130.0f);
  tab->currentDayView = DailyRewardsItemView::Build(root, "CurrentDay", {-560.0f, -200.0f}, 200.0f);
  tab->currentDayLoading = EconomyLayout::Spinner(root, "CurrentDayLoadingIcon", {-560.0f, -200.0f}, 110.0f);
  tab->dayLabel = PopupLayout::Label(root, "DayLabel", {150.0f, -130.0f}, {900.0f, 70.0f}, 44.0f);
  tab->messageText = PopupLayout::Label(root, "Message", {150.0f, 10.0f}, {1200.0f, 80.0f}, 34.0f);
  engine::RectTransform* marker = PopupLayout::Rect(root, "CanCollectMarker", {150.0f, -270.0f}, {560.0f, 136.0f});
  auto* glow = marker->gameObject()->AddComponent<engine::Image>();
  glow->SetSprite("Market/TabOn");
  glow->SetType(engine::ImageType::Sliced);
  glow->SetRaycastTarget(false);
  tab->canCollectMarker = marker->gameObject();
  // Filled in by the builder through the pointer argument, then kept so that the countdown can
  // rewrite the button's caption.
  engine::Text* caption = nullptr;
  tab->collectButton =
      PopupLayout::ButtonWithCaption(root, "CollectButton", {150.0f, -270.0f}, {520.0f, 110.0f}, &caption);
  tab->collectLabel = caption;
}

void DailyRewardsTab::RegisterTemplate() {
  engine::TemplateRegistry::Register(TEMPLATE, [](engine::GameObject& root) { BuildTemplate(root); });
}

// Puts the tab back into its loading state on each selection: spinners on, current day hidden, old
// texts cleared and collecting disabled until replies arrive. The calendar tiles from an earlier
// selection stay in place.
void DailyRewardsTab::TabSelected() {
  if (LoadingIcon* icon = calendarLoading.Get()) icon->Animate();
  if (LoadingIcon* icon = currentDayLoading.Get()) icon->Animate();
  if (DailyRewardsItemView* current = currentDayView.Get()) current->gameObject()->SetActive(false);
  if (engine::Text* label = dayLabel.Get()) label->SetText("");
  if (engine::Text* label = messageText.Get()) label->SetText("");
  if (engine::Text* label = collectLabel.Get())
    label->SetText(LocalizationManager::GetLocalizedString("DAILYREWARD_COLLECT_BUTTON_TEXT"));
  if (engine::Button* button = collectButton.Get()) {
    const auto watch = life.Watcher();
    // The tab can be selected more than once, so the earlier listener is removed first; otherwise
    // one press would call Collect several times.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener([this, watch] {
      if (watch.Alive()) Collect();
    });
  }
  SetCollecting(false);
  if (const auto& handed = HandedOverCheck()) {
    InitializeWith(*handed);
    return;
  }
  const auto watch = life.Watcher();
  PlayFabCloudScriptManager::CheckIfCanHaveDailyReward(
      [this, watch](const DailyRewardCheckData& check) {
        if (watch.Alive()) InitializeWith(check);
      },
      [this, watch](const platform::playfab::PlayFabError& error) {
        if (!watch.Alive()) return;
        engine::Debug::LogWarning("Daily rewards: the check failed: " + error.ErrorMessage);
        Fail("DAILYREWARD_CHECK_FAILED_MESSAGE");
      });
}

void DailyRewardsTab::InitializeWith(const DailyRewardCheckData& check) {
  // Stored before either request because the time reply reads CanHaveReward and NextEligibleGrant
  // from it, and the table reply reads Streak. The two replies may come in either order, and
  // neither waits for the other.
  checkData = check;
  SetCollecting(false);
  const auto watch = life.Watcher();
  PlayFabCloudScriptManager::GetServerTime([this, watch](TimePoint now) {
    if (!watch.Alive()) return;
    serverTime = now;
    if (checkData.CanHaveReward) {
      SetCollecting(true);
    } else {
      StartWaitingForNextReward(checkData.NextEligibleGrant);
    }
  });
  PlayFabContentManager::GetProgressiveRewardTable(
      [this, watch](std::optional<std::vector<DailyRewardData>> received) {
        if (!watch.Alive()) return;
        // A reply without a table is treated as an empty one, so both end in the same message.
        OnTableReceived(received.value_or(std::vector<DailyRewardData>{}));
      },
      [this, watch](const platform::playfab::PlayFabError& error) {
        if (!watch.Alive()) return;
        engine::Debug::LogWarning("Daily rewards: the reward table could not be read: " + error.ErrorMessage);
        Fail("DAILYREWARD_CHECK_FAILED_MESSAGE");
      });
}

void DailyRewardsTab::OnTableReceived(const std::vector<DailyRewardData>& received) {
  table = received;
  if (table.empty()) {
    // Nothing to show or to collect: no day of a cycle without days.
    engine::Debug::LogWarning("Daily rewards: the reward table is empty");
    Fail("DAILYREWARD_TABLE_EMPTY_MESSAGE");
    return;
  }
  // The index is both the number of days received in this cycle and the position of the current
  // day. Streak 9 over 7 days gives 2: days 0 and 1 are received and day 2 is current.
  receivedRewardIndex = DayOfStreak(checkData.Streak, table.size());
  // Models and tiles are built once, on the first table that has days. Later replies, such as the
  // one after a claim, only update the marks on them.
  if (models.empty()) {
    for (std::size_t i = 0; i < table.size(); ++i) {
      std::string name;
      std::string icon;
      ItemsUtil::GetNameAndIconAddressable(table[i].Id, name, icon);
      // The received flag is given at construction, so the tile's first Show already draws the
      // tick, and RefreshMarks below finds no change and does not restart the animation.
      models.push_back(std::make_shared<DailyRewardsItemModel>(static_cast<int>(i) + 1, icon, name, table[i].Amount,
                                                               static_cast<int>(i) < receivedRewardIndex));
    }
    if (engine::GameObject* parent = calendar.Get()) {
      // Centres a row of at most seven tiles. Seven columns give a first x of -0.5 * 225 * 6 =
      // -675 and a last of 675; index 7 wraps to x -675 and y -260. The table is not empty here,
      // so columns - 1 cannot wrap around.
      const std::size_t columns = std::min(models.size(), DAY_COLUMNS);
      const float first = -0.5f * DAY_STEP * static_cast<float>(columns - 1);
      for (std::size_t i = 0; i < models.size(); ++i) {
        const float x = first + DAY_STEP * static_cast<float>(i % DAY_COLUMNS);
        const float y = -260.0f * static_cast<float>(i / DAY_COLUMNS);
        DailyRewardsItemView* view =
            DailyRewardsItemView::Build(*parent, "DailyRewardsItemView_" + std::to_string(i), {x, y}, DAY_SIZE);
        view->Show(models[i]);
        dayViews.push_back(view);
      }
    }
  }
  RefreshMarks();
  StopLoading();
  isInitialized = true;
}

// Applies receivedRewardIndex to the models, whose events then update the calendar tiles. The
// current day's model is also shown in the large tile, so two views follow the same object. When a
// cycle wraps to index 0, the received marks are all cleared and the first day becomes current.
void DailyRewardsTab::RefreshMarks() {
  for (std::size_t i = 0; i < models.size(); ++i) {
    const int day = static_cast<int>(i);
    models[i]->SetIsReceived(day < receivedRewardIndex);
    models[i]->SetIsSelected(day == receivedRewardIndex);
    if (day == receivedRewardIndex) {
      if (DailyRewardsItemView* current = currentDayView.Get()) current->Show(models[i]);
      if (engine::Text* label = dayLabel.Get()) {
        label->SetText(
            LocalizationManager::GetFormatLocalizedString("DAILYREWARD_DAY_N_REWARD", {models[i]->DayIndex}));
      }
    }
  }
}

bool DailyRewardsTab::CanCollect() const {
  const engine::Button* button = collectButton.Get();
  return button != nullptr && button->Interactable();
}

std::string DailyRewardsTab::CollectLabel() const { return collectLabel ? collectLabel->GetText() : std::string(); }
std::string DailyRewardsTab::MessageLabel() const { return messageText ? messageText->GetText() : std::string(); }

void DailyRewardsTab::SetCollecting(bool active) {
  // A cycle without days has no reward to collect, whatever the check says.
  active = active && !(isInitialized && table.empty());
  if (engine::Button* button = collectButton.Get()) button->SetInteractable(active);
  if (engine::GameObject* marker = canCollectMarker.Get()) marker->SetActive(active);
}

void DailyRewardsTab::StartWaitingForNextReward(TimePoint next) {
  // Restarts the countdown from the latest server time: the tick count returns to zero and the old
  // connection is cut, so that two of them cannot advance the same counter.
  nextRewardTime = next;
  secondsPassed = 0;
  tick.Disconnect();
  const auto watch = life.Watcher();
  tick = GlobalTimer::OnTickEvent().Connect([this, watch] {
    if (watch.Alive()) OnTick();
  });
}

// Counts each tick as one second on top of the server time, so changes to the device clock do not
// move the countdown. With a grant 3600 seconds away, the first tick shows 3599 seconds left. Tick
// 3600 leaves zero, which restores the plain caption, ends the ticking and enables the button.
void DailyRewardsTab::OnTick() {
  ++secondsPassed;
  const auto left = nextRewardTime - serverTime - std::chrono::seconds(secondsPassed);
  if (left > std::chrono::nanoseconds::zero()) {
    const std::string text = StringExtensions::ToFormatTimeString(left, "{0}");
    if (engine::Text* label = collectLabel.Get()) {
      label->SetText(
          LocalizationManager::GetFormatLocalizedString("DAILYREWARD_COLLECT_WITH_TIME_BUTTON_TEXT", {text}));
    }
    return;
  }
  if (engine::Text* label = collectLabel.Get())
    label->SetText(LocalizationManager::GetLocalizedString("DAILYREWARD_COLLECT_BUTTON_TEXT"));
  tick.Disconnect();
  SetCollecting(true);
}

void DailyRewardsTab::Collect() {
  if (!CanCollect()) {
    return;
  }
  // Disabled before the request goes out, so a second press during the wait stops at the
  // CanCollect test above.
  SetCollecting(false);
  if (const auto tutorials = Common::Container::ContainerManager::Find<Tutorial::TutorialManager>()) {
    // Shows 140 only if 139 could be completed, so a collect press outside the tutorial does not
    // start its last step. The popup completes 140 on closing.
    if (tutorials->CompleteTutorial(139, false)) {
      tutorials->ShowTutorial(140);
    }
  }
  const auto watch = life.Watcher();
  PlayFabCloudScriptManager::TryGetDailyReward(
      [this, watch](const DailyRewardAndStreakData& result) {
        if (!watch.Alive()) return;
        // The reply carries the new streak, so the marks move without a new table. With 7 days, a
        // returned streak of 3 marks days 0 to 2 as received and day 3 as current.
        receivedRewardIndex = DayOfStreak(result.Streak, table.size());
        RefreshMarks();
        PlayFabUserManager::RefreshInventoryAndCurrencies();
        // The next check shows the countdown to the next grant.
        SetHandedOverCheck(std::nullopt);
        // checkData still describes the time before the claim. Asking again replaces it, and
        // InitializeWith then picks between collecting and counting down.
        PlayFabCloudScriptManager::CheckIfCanHaveDailyReward(
            [this, watch](const DailyRewardCheckData& check) {
              if (watch.Alive()) InitializeWith(check);
            },
            [this, watch](const platform::playfab::PlayFabError& error) {
              if (!watch.Alive()) return;
              engine::Debug::LogWarning("Daily rewards: the check after collecting failed: " + error.ErrorMessage);
              Fail("DAILYREWARD_CHECK_FAILED_MESSAGE");
            });
      },
      [this, watch](const platform::playfab::PlayFabError& error) {
        if (!watch.Alive()) return;
        engine::Debug::LogWarning("Daily rewards: collecting failed: " + error.ErrorMessage);
        Fail("DAILYREWARD_COLLECT_FAILED_MESSAGE");
        // Has to follow Fail, which disables the button. If the last check said a reward was due,
        // the player can press again.
        SetCollecting(checkData.CanHaveReward);
      });
}

// Common end of the failure paths: the spinners stop, so the tab does not seem to be loading, and
// collecting is disabled. Tiles already built stay visible, and the message remains until the tab
// is selected again.
void DailyRewardsTab::Fail(const std::string& messageKey) {
  StopLoading();
  SetCollecting(false);
  if (engine::Text* label = messageText.Get()) label->SetText(LocalizationManager::GetLocalizedString(messageKey));
}

void DailyRewardsTab::StopLoading() {
  if (LoadingIcon* icon = calendarLoading.Get()) icon->StopAnimating();
  if (LoadingIcon* icon = currentDayLoading.Get()) icon->StopAnimating();
}

void DailyRewardsTab::Hide() {
  // Ends the countdown while the tab is hidden. The next selection goes through InitializeWith,
  // which takes a new server time rather than resuming the old count.
  tick.Disconnect();
  TabContentView::Hide();
}

void DailyRewardsTab::OnDestroy() {
  GlobalTimer::RemoveEventByType(GlobalTimerEventType::DailyRewardCooldown);
  tick.Disconnect();
  // The button's listener captures this tab, so it is removed along with the tick connection.
  if (engine::Button* button = collectButton.Get()) button->OnClick().RemoveAllListeners();
}

} // namespace Marivel
