/*
 * Lists the rewards the backend holds for the player and sends the requests to collect them,
 * singly or together. Selecting the tab resets its widgets and runs Reload, whose answer goes to
 * ShowRewards or OnFailed. Collect and CollectAll never edit the list themselves: on success they
 * run Reload again, so the rows come from a fresh fetch. The `busy` flag spans that whole chain,
 * from the click to the last answer, and turns away further collecting meanwhile.
 */
#include "menus/pending/PendingRewardsTab.h"

#include "backend/rewards/PlayFabPendingRewardsManager.h"
#include "engine/core/Debug.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "menus/market/EconomyLayout.h"

namespace Marivel {

using Localization::LocalizationManager;
using Manager = PlayFabPendingRewardsManager;

namespace {
constexpr float ROW_STEP = 130.0f;
constexpr float LIST_WIDTH = 1600.0f;
constexpr float LIST_HEIGHT = 520.0f;
} // namespace

void PendingRewardsTab::BuildTemplate(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({1760.0f, 760.0f});
  rect->SetAnchoredPosition({0.0f, -90.0f});
  auto* tab = root.AddComponent<PendingRewardsTab>();
  // The rows scroll inside their window; as many as the backend holds.
  engine::RectTransform* list = PopupLayout::Rect(root, "Rows", {0.0f, 60.0f}, {LIST_WIDTH, LIST_HEIGHT});
  auto* scroll = list->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->SetHorizontal(false);
  scroll->SetVertical(true);
  engine::RectTransform* content = PopupLayout::Rect(*list->gameObject(), "Content", {0.0f, 0.0f}, {LIST_WIDTH, 0.0f});
  // Anchored and pivoted at its top edge, so the content extends downward once ShowRewards gives
  // it a height; it starts at 0.
  content->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  content->SetPivot({0.5f, 1.0f});
  content->SetAnchoredPosition({0.0f, 0.0f});
  scroll->SetContent(content);
  tab->scrollRect = scroll;
  tab->rowsContent = content->gameObject();
  tab->loadingIcon = EconomyLayout::Spinner(root, "LoadingIcon", {0.0f, 0.0f}, 140.0f);
  engine::Text* none = PopupLayout::Label(root, "NoRewardsMarker", {0.0f, 60.0f}, {1200.0f, 90.0f}, 44.0f);
  none->SetText(LocalizationManager::GetLocalizedString("PENDING_REWARDS_NONE"));
  tab->noRewardsMarker = none->gameObject();
  tab->messageText = PopupLayout::Label(root, "Message", {0.0f, -200.0f}, {1200.0f, 70.0f}, 32.0f);
  tab->getAllButton = EconomyLayout::Button(root, "GetAllButton", {0.0f, -330.0f}, {460.0f, 100.0f},
                                            "PENDING_REWARDS_GET_ALL_BUTTON", 38.0f);
}

void PendingRewardsTab::RegisterTemplate() {
  engine::TemplateRegistry::Register(TEMPLATE, [](engine::GameObject& root) { BuildTemplate(root); });
}

// The widgets are reset before Reload is called, so an answer that arrives at once is not wiped by
// the reset.
void PendingRewardsTab::TabSelected() {
  if (LoadingIcon* icon = loadingIcon.Get()) icon->Animate();
  if (engine::Button* all = getAllButton.Get()) all->gameObject()->SetActive(false);
  if (engine::GameObject* none = noRewardsMarker.Get()) none->SetActive(false);
  if (engine::Text* message = messageText.Get()) message->SetText("");
  Reload();
  if (engine::Button* all = getAllButton.Get()) {
    const auto watch = life.Watcher();
    // Cleared before adding, so selecting the tab twice without a Hide between still leaves one
    // listener.
    all->OnClick().RemoveAllListeners();
    all->OnClick().AddListener([this, watch] {
      if (watch.Alive()) CollectAll();
    });
  }
}

void PendingRewardsTab::Reload() {
  // An answer can come after the tab is destroyed, so each callback asks the watcher before it
  // touches `this`.
  const auto watch = life.Watcher();
  // Stays set until ShowRewards or OnFailed runs, so a collect that ends in a reload keeps the tab
  // busy through both calls.
  busy = true;
  Manager::GetPendingRewards(
      [this, watch](const Manager::Rewards& received) {
        if (watch.Alive()) ShowRewards(received);
      },
      [this, watch](const platform::playfab::PlayFabError& error) {
        if (watch.Alive()) OnFailed(error.ErrorMessage);
      });
}

void PendingRewardsTab::ShowRewards(const std::vector<PendingGameLevelReward>& received) {
  busy = false;
  rewards = received;
  engine::GameObject* content = rowsContent.Get();
  // Rows are kept for reuse and their number only grows. After an answer of 5 rewards and then one
  // of 2, five rows exist and the last three are hidden below.
  while (content != nullptr && rows.size() < rewards.size()) {
    rows.emplace_back(PendingRewardView::Build(*content, "PendingRewardView", {0.0f, 0.0f}));
  }
  // Rows from the top of the content down; the content is as tall as the rewards shown.
  const float height = ROW_STEP * static_cast<float>(rewards.size());
  if (auto* rect = content != nullptr ? content->GetComponent<engine::RectTransform>() : nullptr) {
    rect->SetSizeDelta({LIST_WIDTH, height});
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (PendingRewardView* row = rows[i].Get()) {
      // Offsets count from the middle of the content, so the first row's centre lies half a step
      // below the top. With 3 rewards the height is 390 and the rows land at 130, 0 and -130.
      row->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
          {0.0f, height / 2.0f - ROW_STEP / 2.0f - ROW_STEP * static_cast<float>(i)});
    }
  }
  if (engine::ScrollRect* scroll = scrollRect.Get()) {
    scroll->SetVerticalNormalizedPosition(1.0f);
  }
  const auto watch = life.Watcher();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    PendingRewardView* row = rows[i].Get();
    if (row == nullptr) continue;
    if (i >= rewards.size()) {
      row->Hide();
      continue;
    }
    // A reused row still carries the handler from the previous answer; without the clear, one
    // click would call Collect several times.
    row->OnGetButtonClickedEvent().Clear();
    row->OnGetButtonClickedEvent().Add([this, watch](const PendingGameLevelReward& reward) {
      if (watch.Alive()) Collect(reward);
    });
    row->Show(rewards[i]);
  }
  if (LoadingIcon* icon = loadingIcon.Get()) icon->StopAnimating();
  if (engine::GameObject* none = noRewardsMarker.Get()) none->SetActive(rewards.empty());
  if (engine::Button* all = getAllButton.Get()) all->gameObject()->SetActive(!rewards.empty());
  if (engine::Text* message = messageText.Get()) {
    message->SetText("");
  }
}

// Ignores the click while a fetch or another collect is running. The list passed to the success
// callback is not used, since Reload asks for it anew.
void PendingRewardsTab::Collect(const PendingGameLevelReward& reward) {
  if (busy) return;
  busy = true;
  if (LoadingIcon* icon = loadingIcon.Get()) icon->Animate();
  const auto watch = life.Watcher();
  // By the reward's own id, never by its place in a list that may have changed.
  Manager::CollectPendingReward(
      reward.RewardId,
      [this, watch](const Manager::Rewards&) {
        if (watch.Alive()) Reload();
      },
      [this, watch](const platform::playfab::PlayFabError& error) {
        if (watch.Alive()) OnFailed(error.ErrorMessage);
      });
}

// Shares the `busy` guard with Collect, so a single collect and a collect-all started here cannot
// overlap.
void PendingRewardsTab::CollectAll() {
  if (busy) return;
  busy = true;
  if (LoadingIcon* icon = loadingIcon.Get()) icon->Animate();
  const auto watch = life.Watcher();
  Manager::CollectAllPendingRewards(
      [this, watch](const Manager::Rewards&) {
        if (watch.Alive()) Reload();
      },
      [this, watch](const platform::playfab::PlayFabError& error) {
        if (watch.Alive()) OnFailed(error.ErrorMessage);
      });
}

// Ends a failed fetch or collect alike and frees `busy` for another try. The backend's text goes
// only to the log, while the player sees a localized message. `rewards` keeps the last good
// answer, so the collect-all button comes back only if that answer was not empty.
void PendingRewardsTab::OnFailed(const std::string& error) {
  busy = false;
  engine::Debug::LogWarning("Pending rewards: the backend call failed: " + error);
  if (LoadingIcon* icon = loadingIcon.Get()) icon->StopAnimating();
  if (engine::Text* message = messageText.Get())
    message->SetText(LocalizationManager::GetLocalizedString("PENDING_REWARDS_FAILED"));
  if (engine::Button* all = getAllButton.Get()) all->gameObject()->SetActive(!rewards.empty());
}

// Skips rows whose object is inactive, so the result can be shorter than `rows`.
std::vector<PendingRewardView*> PendingRewardsTab::Rows() const {
  std::vector<PendingRewardView*> shown;
  for (const auto& row : rows) {
    if (row && row->gameObject()->ActiveSelf()) shown.push_back(row.Get());
  }
  return shown;
}

bool PendingRewardsTab::NoRewardsShown() const { return noRewardsMarker && noRewardsMarker->ActiveSelf(); }

// Once the listener is dropped here, the collect-all button does nothing until TabSelected adds it
// again.
void PendingRewardsTab::Hide() {
  if (engine::Button* all = getAllButton.Get()) all->OnClick().RemoveAllListeners();
  TabContentView::Hide();
}

void PendingRewardsTab::OnDestroy() {
  if (engine::Button* all = getAllButton.Get()) all->OnClick().RemoveAllListeners();
}

} // namespace Marivel
