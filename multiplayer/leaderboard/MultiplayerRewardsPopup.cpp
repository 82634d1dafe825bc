/*
 * Shows the prize rows of a leaderboard and counts down to its next reset in the row that covers
 * the local player's place. Opening leads to Load, whose answers arrive one after another: prize
 * table, presence, position, then a leaderboard page read for its NextReset. A branch that finds
 * no place, no matching row or no usable reset still ends in ShowRows. The global timer then
 * drives RefreshCountdown, which at zero starts Load again. The spawned rows get the same shared
 * LeaderboardPrizeItem objects that items holds.
 */
#include "multiplayer/leaderboard/MultiplayerRewardsPopup.h"

#include "backend/leaderboards/PlayFabLeaderboardManager.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/time/Clock.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/timer/GlobalTimer.h"
#include "multiplayer/leaderboard/ListPopupLayout.h"
#include "multiplayer/leaderboard/MultiplayerRewardItemView.h"
#include "platform/playfab/client/PlayFabTime.h"

namespace Marivel {

using Localization::LocalizationManager;
using Multiplayer::MultiplayerRewardItemView;

// Stores the built parts in the references that OnInitialize and ShowRows read later; both test
// them for null, so a part the layout did not supply is passed over.
void MultiplayerRewardsPopup::BuildTemplate(engine::GameObject& root) {
  PopupLayout::Root(root);
  auto* popup = root.AddComponent<MultiplayerRewardsPopup>();
  const auto parts = Multiplayer::ListPopupLayout::Build(root, "MULTIPLAYER_REWARDS_POPUP_TITLE", ROW_TEMPLATE);
  popup->overlayButton = parts.overlayButton;
  popup->closeButton = parts.closeButton;
  popup->spawner = parts.rows;
  popup->loadingIcon = parts.loadingIcon;
}

// The row is registered under the same ROW_TEMPLATE that BuildTemplate hands to the list layout,
// so the two must stay in step.
void MultiplayerRewardsPopup::RegisterTemplates() {
  engine::TemplateRegistry::Register(ROW_TEMPLATE,
                                     [](engine::GameObject& root) { MultiplayerRewardItemView::BuildTemplate(root); });
  engine::TemplateRegistry::Register(std::string(DialogManager::PATH) + "/" +
                                         DialogManager::DialogClassName<MultiplayerRewardsPopup>(),
                                     [](engine::GameObject& root) { BuildTemplate(root); });
}

void MultiplayerRewardsPopup::OnInitialize() {
  // The listeners hold a Ref instead of a bare this and ask it again when they run, since the
  // popup may be gone by then. The backend callbacks below do the same.
  engine::Ref<MultiplayerRewardsPopup> self(this);
  for (engine::Button* button : {closeButton.Get(), overlayButton.Get()}) {
    if (button != nullptr) {
      button->OnClick().AddListener([self] {
        if (MultiplayerRewardsPopup* popup = self.Get()) popup->Close();
      });
    }
  }
  if (LoadingIcon* icon = loadingIcon.Get()) icon->Animate();
  Load();
}

void MultiplayerRewardsPopup::Load() {
  engine::Ref<MultiplayerRewardsPopup> self(this);
  PlayFabLeaderboardManager::GetLeaderboardPrizeTable(PlayFabLeaderboardPrizes::MultiplayerPrizes,
                                                      [self](const LeaderboardPrizesModel& table) {
                                                        if (MultiplayerRewardsPopup* popup = self.Get()) {
                                                          popup->OnPrizeTable(table);
                                                        }
                                                      });
}

// Builds new items and forgets the mark and the countdown of an earlier load. Rows still on screen
// hold shared pointers to the old items, so clearing the vector does not destroy what they show.
// expiredReset is not touched, because OnPosition needs it across the reload.
void MultiplayerRewardsPopup::OnPrizeTable(const LeaderboardPrizesModel& table) {
  items.clear();
  validItem = nullptr;
  resetTime.reset();
  for (const LeaderboardPrizeItem& row : table.Items) {
    auto item = std::make_shared<LeaderboardPrizeItem>();
    item->FromPlace = row.FromPlace;
    item->ToPlace = row.ToPlace;
    item->Rewards = row.Rewards;
    items.push_back(std::move(item));
  }
  engine::Ref<MultiplayerRewardsPopup> self(this);
  PlayFabLeaderboardManager::CheckIfPresentOnLeaderboard(PlayFabLeaderboard::Multiplayer,
                                                         [self](bool present) {
                                                           MultiplayerRewardsPopup* popup = self.Get();
                                                           if (popup == nullptr) return;
                                                           if (!present) {
                                                             popup->ShowRows();
                                                             return;
                                                           }
                                                           PlayFabLeaderboardManager::GetPositionOnLeaderboard(
                                                               PlayFabLeaderboard::Multiplayer, {},
                                                               [self](std::optional<int> position) {
                                                                 MultiplayerRewardsPopup* popup = self.Get();
                                                                 if (popup == nullptr) return;
                                                                 if (position) {
                                                                   popup->OnPosition(*position);
                                                                 } else {
                                                                   popup->ShowRows();
                                                                 }
                                                               });
                                                         },
                                                         {});
}

// The position counts from zero, the prize ranges from one: position 0 becomes place 1, position 9
// becomes place 10.
void MultiplayerRewardsPopup::OnPosition(int position0) {
  const int place = position0 + 1;
  for (const auto& item : items) {
    item->SetIsValid(item->Contains(place));
    if (item->IsValid) validItem = item;
  }
  // A place outside the prize ranges has no row to count down in, so the request for the reset
  // time is left out.
  if (validItem == nullptr) {
    ShowRows();
    return;
  }
  engine::Ref<MultiplayerRewardsPopup> self(this);
  PlayFabLeaderboardManager::GetLeaderboard(
      0, PlayFabLeaderboard::Multiplayer,
      [self](const platform::playfab::GetLeaderboardResult& page) {
        MultiplayerRewardsPopup* popup = self.Get();
        if (popup == nullptr) return;
        const auto reset = platform::playfab::ParseUtc(page.NextReset);
        const auto at = reset ? std::optional(Clock::time_point(std::chrono::milliseconds(*reset))) : std::nullopt;
        // A reset no later than the one that just ran out would reload at once, again and again
        // (a device clock ahead of the server's): such a countdown is not started.
        if (at && popup->validItem != nullptr && (!popup->expiredReset || *at > *popup->expiredReset)) {
          // After a countdown to 12:00 has run out, an answer of 12:00 again does not get here,
          // while 13:00 does. RefreshCountdown runs before ShowRows, so the item already has its
          // time when the row is spawned.
          popup->resetTime = at;
          popup->RefreshCountdown();
          popup->tick.Disconnect();
          engine::Ref<MultiplayerRewardsPopup> again(popup);
          popup->tick = GlobalTimer::OnTickEvent().Connect([again] {
            if (MultiplayerRewardsPopup* shown = again.Get()) shown->RefreshCountdown();
          });
        }
        popup->ShowRows();
      },
      nullptr);
}

void MultiplayerRewardsPopup::RefreshCountdown() {
  if (!resetTime || validItem == nullptr) {
    return;
  }
  // The cast cuts to whole seconds: 90.7 seconds left become 90, and 0.7 become 0, which already
  // counts as run out.
  const auto left = std::chrono::duration_cast<std::chrono::seconds>(*resetTime - engine::Clock::UtcNow());
  validItem->SetTimeSpan(left);
  if (left.count() <= 0) {
    // The tick stops first, so no further step falls into the reload. The old end must be saved
    // before resetTime is emptied, as OnPosition compares the next reset with it.
    tick.Disconnect();
    expiredReset = resetTime;
    resetTime.reset();
    Load();
  }
}

void MultiplayerRewardsPopup::ShowRows() {
  if (Common::GUI::ViewSpawner* rows = spawner.Get()) {
    rows->Spawn<std::shared_ptr<LeaderboardPrizeItem>, MultiplayerRewardItemView>(items);
  }
  if (LoadingIcon* icon = loadingIcon.Get()) {
    icon->StopAnimating();
    icon->gameObject()->SetActive(false);
  }
}

void MultiplayerRewardsPopup::OnDestroy() {
  tick.Disconnect();
  for (engine::Button* button : {closeButton.Get(), overlayButton.Get()}) {
    if (button != nullptr) button->OnClick().RemoveAllListeners();
  }
  BaseDialog::OnDestroy();
}

} // namespace Marivel
