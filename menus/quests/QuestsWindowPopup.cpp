/*
 * Runs a window that lists quests in a regular and a daily tab and claims the finished ones.
 * SelectTab sets currentTabType; the rows, the claimable quests and the claim-all button are then
 * worked out from it and from a fresh call of the data function. Rewards are shown after a row
 * reports a claim, or after the claim-all button has sent its ids to QuestsManager and the success
 * callback arrives. claimingAll marks that wait, and the life token keeps late callbacks off a
 * destroyed window. SetWidgets has to run before OnInitialize, which attaches the listeners.
 */
#include "menus/quests/QuestsWindowPopup.h"

#include "progression/extensions/GenericCollectionExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/analytics/ClientAnalyticsEvent.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/events/EventHolder.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/ClickPreventerPopup.h"
#include "foundation/sound/SoundsPlayerEvents.h"
#include "hud/tutorial/TutorialManager.h"
#include "menus/rewards/ReceivedItemsPopup.h"
#include "progression/quests/QuestsManager.h"

#include <algorithm>

namespace Marivel::GUI {

using Common::Container::ContainerManager;

namespace {

// Above every other dialog.
constexpr int ReceivedItemsSortingOrder = 32767;

// Looked up again at each use, so callbacks need not hold the manager. The result can be null and
// callers check it.
std::shared_ptr<Marivel::Tutorial::TutorialManager> Tutorials() {
  return ContainerManager::Find<Marivel::Tutorial::TutorialManager>();
}

void PlaySound(const char* name) {
  Common::EventsSystem::EventHolder<SoundsPlayerEvents>::Dispatcher().Broadcast(SoundsPlayerEvents::SoundEffectPlay,
                                                                                std::string(name));
}

} // namespace

// Returns a function, not a list: each call finds the manager and asks it again. Without a manager
// the list is empty.
QuestsWindowPopup::DataType QuestsWindowPopup::ActiveQuests() {
  return [] {
    const auto quests = ContainerManager::Find<QuestsManager>();
    return quests != nullptr ? quests->RequestActiveQuests() : std::vector<QuestPtr>{};
  };
}

// Widgets may be null, since the window checks each one before use. In both arrays index 0 belongs
// to the regular tab and index 1 to the daily one.
void QuestsWindowPopup::SetWidgets(const Widgets& value) {
  topBarView = value.topBarView;
  questViewsSpawner = value.questViewsSpawner;
  backButton = value.backButton;
  claimAllButton = value.claimAllButton;
  claimAllEnabledObject = value.claimAllEnabledObject;
  claimAllDisabledObject = value.claimAllDisabledObject;
  scrollRect = value.scrollRect;
  for (std::size_t i = 0; i < 2; ++i) {
    tabButtons[i] = value.tabButtons[i];
    newMarkers[i] = value.newMarkers[i];
  }
}

void QuestsWindowPopup::OnInitialize() {
  for (std::size_t i = 0; i < 2; ++i) {
    if (engine::Toggle* toggle = tabButtons[i].Get()) {
      const QuestType type = i == 0 ? QuestType::Regular : QuestType::Daily;
      toggle->OnValueChanged().AddListener([this, type](bool on) {
        // Ignores the toggle that goes off, and the changes SelectTab itself makes while
        // selectingTab is set; without that flag a selection would start another one.
        if (on && !selectingTab) {
          SelectTab(type);
        }
      });
    }
  }
  // Fills the window before a tab is pressed. It also sends the analytics event of the regular tab
  // at each initialisation.
  SelectTab(QuestType::Regular);
  ListenToTutorials();
  if (backButton) {
    backButton->OnClick().AddListener([this] { OnBackClicked(); });
  }
  if (claimAllButton) {
    claimAllButton->OnClick().AddListener([this] { OnClaimAllClicked(); });
  }
  const auto tutorials = Tutorials();
  // Scrolling is free when tutorials are switched off, when there is no manager, or when tutorial
  // 36 is completed. The answer is read once, here.
  if (scrollRect) {
    // The list stays put while the tutorial still points into it.
    scrollRect->SetVertical(!Marivel::Tutorial::TutorialManager::TutorialEnabled() || tutorials == nullptr ||
                            tutorials->IsCompleted(36));
  }
  if (topBarView) {
    topBarView->SetSceneName(Localization::LocalizationManager::GetLocalizedString("QUESTS_WINDOW_POPUP_TITLE"));
    topBarView->ShowCurrencies({ResourceType::HC, ResourceType::SC});
  }
  RefreshNewMarkers();
}

void QuestsWindowPopup::ListenToTutorials() {
  const auto tutorials = Tutorials();
  if (tutorials == nullptr) {
    return;
  }
  // Only a tutorial for which ShowTutorial returns true is counted. If neither is, the count stays
  // 0 and no listener is connected.
  for (int id : {34, 134}) {
    if (tutorials->ShowTutorial(id)) {
      ++tutorialRegistrations;
    }
  }
  if (tutorialRegistrations == 0) {
    return;
  }
  // The handler uses members through this, so it asks the watcher first; OnDestroy invalidates the
  // token behind it.
  const auto watch = life.Watcher();
  tutorialListener = tutorials->TutorialCompleted.Connect([this, watch](int id) {
    if (!watch.Alive()) {
      return;
    }
    if (--tutorialRegistrations <= 0) {
      tutorialListener = {};
    }
    const auto steps = Tutorials();
    if (steps == nullptr) {
      return;
    }
    // The end of 134 commits the tutorials, and the end of 34 leads on to 35. Other ids need no
    // follow-up here.
    if (id == 134) {
      steps->CommitTutorials();
    } else if (id == 34) {
      steps->ShowTutorial(35);
    }
  });
}

// currentTabType has to change before BuildRows and RefreshClaimAllButton, because TabQuests and
// DoneNotRewarded filter by it.
void QuestsWindowPopup::SelectTab(QuestType type) {
  Analytics::ClientAnalyticsEvent(type == QuestType::Regular ? Analytics::ClientEvents::GeneralQuestsTab
                                                             : Analytics::ClientEvents::DailyQuestsTab)
      .Send();
  currentTabType = type;
  // The tab buttons show the choice; their own change reports do not select again.
  selectingTab = true;
  for (std::size_t i = 0; i < 2; ++i) {
    if (engine::Toggle* toggle = tabButtons[i].Get()) {
      // For the daily tab, index 0 gives true == false, so off, and index 1 gives false == false,
      // so on.
      toggle->SetIsOn((i == 0) == (type == QuestType::Regular));
    }
  }
  selectingTab = false;
  BuildRows();
  if (scrollRect) {
    // Done after BuildRows, which may resize the content. The vertical position is reset to 1
    // while the horizontal one is kept.
    scrollRect->SetNormalizedPosition({scrollRect->HorizontalNormalizedPosition(), 1.0f});
  }
  RefreshClaimAllButton();
}

std::vector<QuestsWindowPopup::QuestPtr> QuestsWindowPopup::TabQuests() const {
  std::vector<QuestPtr> quests;
  const auto manager = ContainerManager::Find<QuestsManager>();
  const auto progress = manager != nullptr ? manager->GetQuestsProgressData() : nullptr;
  // An unset data function counts as an empty list.
  for (const auto& quest : data ? data() : std::vector<QuestPtr>{}) {
    if (quest == nullptr || quest->QuestType != currentTabType) {
      continue;
    }
    // Daily quests must also be valid and have their Id among the visible ones. Without a manager,
    // progress data or an id list the daily tab stays empty.
    if (currentTabType == QuestType::Daily) {
      const bool visible = progress != nullptr && progress->VisibleDailyQuestsIds &&
                           std::find(progress->VisibleDailyQuestsIds->begin(), progress->VisibleDailyQuestsIds->end(),
                                     quest->Id) != progress->VisibleDailyQuestsIds->end();
      if (!quest->IsValid() || !visible) {
        continue;
      }
    }
    quests.push_back(quest);
  }
  // Progress records are looked up by QuestId, whereas the visible list and the claim request use
  // Id; the two are not interchangeable. A quest without a record counts as not done.
  const auto done = [&manager](const QuestPtr& quest) {
    const auto record = manager != nullptr ? manager->RequestQuestProgressData(quest->QuestId) : nullptr;
    return record != nullptr && record->Done;
  };
  // The stable form keeps the order inside each group: A open, B done, C open, D done becomes B,
  // D, A, C.
  std::stable_partition(quests.begin(), quests.end(), done);
  return quests;
}

std::vector<QuestView*> QuestsWindowPopup::Rows() const {
  std::vector<QuestView*> rows;
  if (questViewsSpawner) {
    for (const auto& row : questViewsSpawner->Cache()) {
      // The spawner's cache can also hold inactive rows, which are not part of the current list.
      if (row && row->ActiveSelf()) {
        if (auto* view = row->GetComponent<QuestView>()) {
          rows.push_back(view);
        }
      }
    }
  }
  return rows;
}

void QuestsWindowPopup::BuildRows() {
  // Old connections go before the spawn, so that a view handed out again does not report one claim
  // twice.
  rowConnections.clear();
  if (!questViewsSpawner) {
    return;
  }
  const auto views = questViewsSpawner->Spawn<QuestPtr, QuestView>(TabQuests());
  for (QuestView* view : views) {
    rowConnections.push_back(
        view->OnGetRewardClickedEvent.Connect([this](const QuestPtr& quest) { OnQuestClaimed(quest); }));
  }
  // The list is as tall as its rows, so the scroll ends at the last one.
  engine::RectTransform* content = scrollRect ? scrollRect->Content() : nullptr;
  // With no rows there is nothing to measure, and the content keeps its earlier size.
  if (content != nullptr && !views.empty()) {
    const auto* row = views.front()->gameObject()->GetComponent<engine::RectTransform>();
    const auto* layout = content->gameObject()->GetComponent<engine::VerticalLayoutGroup>();
    const float spacing = layout != nullptr ? layout->Spacing() : 0.0f;
    const float height = row != nullptr ? row->SizeDelta().y : 0.0f;
    // The first row's height stands for all of them, and each row brings one spacing, the last
    // included: 4 rows of 180 with spacing 20 give 800.
    content->SetSizeDelta({content->SizeDelta().x, static_cast<float>(views.size()) * (height + spacing)});
  }
}

// Filters the live list by the current tab and by the progress records, independent of the rows on
// screen. Without a manager nothing is claimable.
std::vector<QuestsWindowPopup::QuestPtr> QuestsWindowPopup::DoneNotRewarded() const {
  std::vector<QuestPtr> found;
  const auto manager = ContainerManager::Find<QuestsManager>();
  if (manager == nullptr) {
    return found;
  }
  for (const auto& quest : data ? data() : std::vector<QuestPtr>{}) {
    if (quest == nullptr || quest->QuestType != currentTabType) {
      continue;
    }
    const auto record = manager->RequestQuestProgressData(quest->QuestId);
    if (record != nullptr && record->IsDoneAndNotRewarded()) {
      found.push_back(quest);
    }
  }
  return found;
}

// Updates both tabs whichever is open; types must keep the same order as newMarkers. Without a
// manager both counts are 0.
void QuestsWindowPopup::RefreshNewMarkers() {
  const auto manager = ContainerManager::Find<QuestsManager>();
  const std::array<QuestType, 2> types{QuestType::Regular, QuestType::Daily};
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (NewMarker* marker = newMarkers[i].Get()) {
      marker->Initialize(manager != nullptr ? manager->GetAmountOfCompletedQuestsOfType(types[i]) : 0);
    }
  }
}

// Reads claimingAll, so callers change that flag first. The enabled and disabled objects get
// opposite states.
void QuestsWindowPopup::RefreshClaimAllButton() {
  // Nothing to claim, nothing to press.
  const bool any = !claimingAll && !DoneNotRewarded().empty();
  if (claimAllButton) {
    claimAllButton->SetInteractable(any);
  }
  if (claimAllEnabledObject) {
    claimAllEnabledObject->SetActive(any);
  }
  if (claimAllDisabledObject) {
    claimAllDisabledObject->SetActive(!any);
  }
}

// Answers a row's claim event and sends no request of its own. A null quest skips the rewards
// popup, but the markers and the button are still refreshed.
void QuestsWindowPopup::OnQuestClaimed(const QuestPtr& quest) {
  RefreshNewMarkers();
  if (quest != nullptr) {
    ShowReceivedItems(quest->Rewards);
  }
  RefreshClaimAllButton();
}

void QuestsWindowPopup::OnClaimAllClicked() {
  const auto manager = ContainerManager::Find<QuestsManager>();
  const auto quests = DoneNotRewarded();
  if (manager == nullptr || quests.empty() || claimingAll) {
    return;
  }
  // The blocker and claimingAll are both set before the request, so even a callback that runs at
  // once finds them in place and can undo them.
  if (const auto dialogs = ContainerManager::Find<DialogManager>()) {
    clickPreventerPopup = dialogs->OpenClickPreventerPopup();
  }
  claimingAll = true;
  namespace Extensions = Marivel::Assets::InternalAssets::Scripts::Common::Extensions;
  // Worked out before the request and captured by value, because completed quests drop out of the
  // live list.
  const auto rewards =
      Extensions::GenericCollectionExtensions::GetGameLevelRewards(quests, Extensions::ShrinkRewards::Yes);
  std::vector<int> ids;
  for (const auto& quest : quests) {
    ids.push_back(quest->Id);
  }
  // The reply may come after the window is destroyed; both callbacks then return without touching
  // a member.
  const auto watch = life.Watcher();
  manager->CompleteQuests(
      ids,
      [this, watch, rewards] {
        if (!watch.Alive()) {
          return;
        }
        // Cleared before RefreshClaimAllButton, which would otherwise keep the button disabled.
        claimingAll = false;
        ShowReceivedItems(rewards);
        RefreshNewMarkers();
        RefreshClaimAllButton();
        BuildRows();
        CloseBlocker();
      },
      [this, watch] {
        // Refused: the quests are claimable again, and so is the button.
        if (!watch.Alive()) {
          return;
        }
        claimingAll = false;
        CloseBlocker();
        BuildRows();
        RefreshClaimAllButton();
      });
  // Reached only when a request was made; the early return above stays silent.
  PlaySound("Click01");
}

void QuestsWindowPopup::ShowReceivedItems(const std::vector<GameLevelReward>& rewards) {
  const auto dialogs = ContainerManager::Find<DialogManager>();
  if (dialogs == nullptr) {
    return;
  }
  std::vector<RewardData> items;
  for (const auto& reward : rewards) {
    items.push_back(reward.ToRewardData());
  }
  ReceivedItemsPopup* popup = dialogs->OpenReceivedItemsPopup("QUESTS_REWARDRECEIVEDMESSAGE", items);
  if (popup == nullptr) {
    return;
  }
  if (engine::Canvas* popupCanvas = popup->Canvas()) {
    popupCanvas->SetSortingOrder(ReceivedItemsSortingOrder);
  }
  // Remembered so that OnDestroy can close the popups this window opened.
  receivedItemsPopups.emplace_back(popup);
  // Captures nothing of the window, so it can still run when the popup closes after the window is
  // gone. Tutorial 136 is tried only if 36 is not shown.
  popup->OnDialogClosedEvent().Add([] {
    if (const auto tutorials = Tutorials(); tutorials != nullptr && !tutorials->ShowTutorial(36)) {
      tutorials->ShowTutorial(136);
    }
  });
}

void QuestsWindowPopup::OnBackClicked() {
  PlaySound("click3");
  Close();
}

// Can be called with no blocker open, as OnDestroy may do; one that is already closed is not
// closed again.
void QuestsWindowPopup::CloseBlocker() {
  if (ClickPreventerPopup* blocker = clickPreventerPopup.Get(); blocker != nullptr && !blocker->IsClosed()) {
    blocker->Close();
  }
  clickPreventerPopup = nullptr;
}

void QuestsWindowPopup::OnDestroy() {
  // Comes first, so that callbacks set off by the steps below already find the window dead.
  life.Invalidate();
  if (backButton) {
    backButton->OnClick().RemoveAllListeners();
  }
  rowConnections.clear();
  tutorialListener = {};
  CloseBlocker();
  // The rewards this window showed go with it; dialogs that others opened stay theirs.
  for (const auto& popup : receivedItemsPopups) {
    // The reference may be empty or the popup closed by the player already; both are skipped.
    if (ReceivedItemsPopup* open = popup.Get(); open != nullptr && !open->IsClosed()) {
      open->Close();
    }
  }
  receivedItemsPopups.clear();
}

} // namespace Marivel::GUI
