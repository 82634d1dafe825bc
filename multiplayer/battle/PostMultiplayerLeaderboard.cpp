/*
 * Builds the ranking screen in code and runs it from Show to Hide. BuildTemplate creates the
 * widgets and stores handles to them in the view, and RegisterTemplates makes the screen and its
 * row available by name. Show orders the stats, spawns the rows, wires the toggle and the button
 * and starts the animations; a click on the button leads to Hide, which raises OnClosedEvent.
 * Widgets are fetched through their handles and tested before use, so a missing one skips its own
 * step and leaves the rest working.
 */
#include "multiplayer/battle/PostMultiplayerLeaderboard.h"

#include "battle/model/BattlePlayerAdapter.h"
#include "battle/model/MasterAccount.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "hud/widgets/WidgetTweens.h"
#include "menus/topbar/TopBarView.h"
#include "multiplayer/battle/MatchRanking.h"
#include "platform/tween/Tweens.h"
#include "progression/levels/GameLevel.h"

#include <cstdio>

namespace Marivel::Multiplayer {

namespace tw = platform::tween;
using Localization::LocalizationManager;

// The view component is added before the widgets because each handle is stored in it as soon as
// its widget exists. An empty topBar leaves topBarView unset, and Show then skips the bar.
void PostMultiplayerLeaderboard::BuildTemplate(engine::GameObject& root, const TopBarBuilder& topBar) {
  PopupLayout::Root(root);
  root.SetName("PostMultiplayerLeaderboard");
  auto* view = root.AddComponent<PostMultiplayerLeaderboard>();
  engine::Image* back = PopupLayout::Overlay(root, engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
  back->SetSprite("MultiplayerMatch/RankingBackground");
  if (topBar) {
    view->topBarView = topBar(root);
  }
  view->titleText = PopupLayout::Label(root, "Title", {0.0f, 380.0f}, {1200.0f, 80.0f}, 56.0f);

  engine::RectTransform* content = PopupLayout::Rect(root, "LeaderboardContent", {0.0f, -20.0f}, {1060.0f, 660.0f});
  auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  layout->SetSpacing(10.0f);
  view->leaderboardContent = content;
  // The spawner puts its rows under the same object that carries the vertical layout. It finds the
  // row by template name, so ROW_TEMPLATE has to be registered before Show spawns anything.
  auto* spawner = content->gameObject()->AddComponent<Common::GUI::ViewSpawner>();
  spawner->SetTargetTransform(content);
  spawner->SetTemplate(ROW_TEMPLATE);
  view->leaderboardSpawner = spawner;

  // The details switch, bottom left.
  engine::RectTransform* toggleRect = PopupLayout::Rect(root, "ShowDetailsToggle", {-640.0f, -440.0f}, {380.0f, 90.0f});
  auto* box = PopupLayout::Rect(*toggleRect->gameObject(), "Box", {-140.0f, 0.0f}, {70.0f, 70.0f})
                  ->gameObject()
                  ->AddComponent<engine::Image>();
  box->SetSprite("MultiplayerMatch/DetailsToggle");
  auto* toggle = toggleRect->gameObject()->AddComponent<engine::Toggle>();
  toggle->SetTargetGraphic(box);
  // The mark is a child of the box and takes no pointer hits itself; OnShowDetailsValueChanged
  // switches it on and off.
  auto* check = PopupLayout::Stretched(*box->gameObject(), "Checkmark")->gameObject()->AddComponent<engine::Image>();
  check->SetSprite("MultiplayerMatch/DetailsToggleOn");
  check->SetRaycastTarget(false);
  view->detailsCheckmark = check->gameObject();
  engine::Text* toggleLabel =
      PopupLayout::Label(*toggleRect->gameObject(), "Label", {-5.0f, 0.0f}, {190.0f, 60.0f}, 30.0f);
  toggleLabel->SetText(LocalizationManager::GetLocalizedString("POST_MULTIPLAYER_LEADERBOARD_DETAILS"));
  view->showDetailsToggle = toggle;

  engine::Text* caption = nullptr;
  engine::Button* next =
      PopupLayout::ButtonWithCaption(root, "NextButton", {640.0f, -440.0f}, {360.0f, 100.0f}, &caption);
  caption->SetText(LocalizationManager::GetLocalizedString("POST_MULTIPLAYER_LEADERBOARD_NEXT"));
  view->nextButton = next;
  // The group lets Show fade the button and its caption as one.
  view->nextButtonCanvasGroup = next->gameObject()->AddComponent<engine::CanvasGroup>();

  view->postMultiplayerDebugInfoView = GUI::PostMultiplayerDebugInfoView::Build(root, {5.0f, -440.0f});
}

// The row is registered along with the screen because the screen's spawner refers to it by name.
// The topBar builder is copied into the lambda, which can run long after this call returns.
void PostMultiplayerLeaderboard::RegisterTemplates(TopBarBuilder topBar) {
  engine::TemplateRegistry::Register(
      ROW_TEMPLATE, [](engine::GameObject& root) { PostMultiplayerLeaderboardItem::BuildTemplate(root); });
  engine::TemplateRegistry::Register("Multiplayer/PostMultiplayerLeaderboard",
                                     [topBar](engine::GameObject& root) { BuildTemplate(root, topBar); });
}

// Only widens: content that is already at least MIN_CONTENT_WIDTH wide keeps its size, and the
// height is left as it was.
void PostMultiplayerLeaderboard::Start() {
  if (engine::RectTransform* content = leaderboardContent.Get()) {
    const engine::Vector2 size = content->SizeDelta();
    if (size.x < MIN_CONTENT_WIDTH) {
      content->SetSizeDelta({MIN_CONTENT_WIDTH, size.y});
    }
  }
}

float PostMultiplayerLeaderboard::NextButtonFadeDelay(int count) const {
  const float delay = appearDuration + appearDelay * static_cast<float>(count) - 1.0f;
  return delay > 0.0f ? delay : 0.0f;
}

// Can be called again on the same view: the row handles are rebuilt, old listeners are dropped and
// a running fade is stopped. Null stats give an empty ranking with a working Next button and no
// debug panel.
void PostMultiplayerLeaderboard::Show(const std::shared_ptr<BattleStats>& battleStats) {
  gameObject()->SetActive(true);
  leaderboardItems.clear();
  const auto ordered =
      battleStats != nullptr ? MatchRanking::Ordered(*battleStats) : std::vector<std::shared_ptr<BattleStatsInfo>>{};
  if (Common::GUI::ViewSpawner* spawner = leaderboardSpawner.Get()) {
    for (PostMultiplayerLeaderboardItem* row :
         spawner->Spawn<std::shared_ptr<BattleStatsInfo>, PostMultiplayerLeaderboardItem>(ordered)) {
      leaderboardItems.emplace_back(row);
    }
  }

  // The listeners hold this handle instead of a raw pointer, so an event that arrives after the
  // view is gone does nothing.
  engine::Ref<PostMultiplayerLeaderboard> self(this);
  if (engine::Toggle* toggle = showDetailsToggle.Get()) {
    toggle->OnValueChanged().RemoveAllListeners();
    toggle->OnValueChanged().AddListener([self](bool value) {
      if (PostMultiplayerLeaderboard* view = self.Get()) {
        view->OnShowDetailsValueChanged(value);
      }
    });
    // Setting the toggle this way does not call the listener, so the handler is called directly to
    // bring the checkmark and the rows in line. It walks leaderboardItems, which is why the rows
    // are spawned first.
    toggle->SetIsOnWithoutNotify(true);
    OnShowDetailsValueChanged(true);
  }

  const int count = static_cast<int>(leaderboardItems.size());
  // Runs from the last place up, so k is 0 for the bottom row and grows towards the winner. With 3
  // rows and the default values, third place gets offset 0 and delay 0.1, second -100 and 0.05,
  // first -200 and 0. The winner therefore starts first and ends up with the widest row. A row
  // that is gone still uses up its place number and its step.
  for (int index = count - 1, k = 0; index >= 0; --index, ++k) {
    PostMultiplayerLeaderboardItem* row = leaderboardItems[static_cast<std::size_t>(index)].Get();
    if (row == nullptr) {
      continue;
    }
    row->SetOrder(index + 1);
    row->PlayAppearAnimation(preAnimateXPosition, -(offsetPerPosition * static_cast<float>(k)), appearDuration,
                             appearDelay * static_cast<float>(index), textAnimationTime);
  }

  if (engine::CanvasGroup* group = nextButtonCanvasGroup.Get()) {
    // A fade left from an earlier Show would go on writing the alpha, so it is stopped before the
    // button is made transparent.
    tw::Tweens::Kill(group);
    group->SetAlpha(0.0f);
    auto fade = GUI::WidgetTweens::Fade(group, 1.0f, buttonFadeDuration);
    fade->SetDelay(NextButtonFadeDelay(count));
    // Unscaled updates keep the fade in real seconds, whatever the game's time scale is.
    fade->SetUpdate(tw::UpdateType::Unscaled);
  }
  if (engine::Button* button = nextButton.Get()) {
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener([self] {
      if (PostMultiplayerLeaderboard* view = self.Get()) {
        view->Hide();
      }
    });
  }
  listening = true;

  if (GUI::TopBarView* bar = topBarView.Get()) {
    // The title stands under the bar, where the currencies leave it room.
    bar->SetSceneName("");
    bar->ShowCurrencies({ResourceType::TC, ResourceType::BE, ResourceType::SC});
  }
  if (engine::Text* title = titleText.Get()) {
    title->SetText(LocalizationManager::GetLocalizedString("POST_MULTIPLAYER_LEADERBOARD_TITLE"));
  }
  if (battleStats != nullptr) {
    ShowDebugInfo(*battleStats);
  }
}

// Shows the panel only if the application settings ask for it and the local player is among the
// stats.
void PostMultiplayerLeaderboard::ShowDebugInfo(const BattleStats& battleStats) {
  GUI::PostMultiplayerDebugInfoView* panel = postMultiplayerDebugInfoView.Get();
  const auto app = Common::Container::ContainerManager::Find<Application::ApplicationManager>();
  if (panel == nullptr || app == nullptr || !app->GetApplicationSettings().ShowDebugInfo) {
    return;
  }
  std::shared_ptr<BattleStatsInfo> local;
  for (const auto& stat : battleStats.Stats) {
    if (stat != nullptr && stat->PlayerAccount != nullptr && IsMasterAccount(stat->PlayerAccount->PlayerId())) {
      local = stat;
    }
  }
  if (local == nullptr) {
    return;
  }
  // The stats know the player only through the account type, so the level is reached by casting to
  // the adapter. If the cast, the player or the experience model is missing, the level shown is 0.
  const auto adapter = std::dynamic_pointer_cast<const BattlePlayerAdapter>(local->PlayerAccount);
  const auto player = adapter != nullptr ? adapter->Player() : nullptr;
  const int level = player != nullptr && player->ExperienceModel != nullptr ? player->ExperienceModel->Level : 0;
  panel->Show(GUI::PostMultiplayerDebugInfoData(level, battleStats.StageStageMusicInfo.Name, local->MissesRatio(),
                                                local->GoodRatio(), local->GreatRatio(), local->PerfectRatio()));
}

// Serves both the toggle's listener and the first setup in Show, so the checkmark and the rows
// cannot disagree about the state.
void PostMultiplayerLeaderboard::OnShowDetailsValueChanged(bool value) {
  if (engine::GameObject* check = detailsCheckmark.Get()) {
    check->SetActive(value);
  }
  for (const auto& item : leaderboardItems) {
    if (PostMultiplayerLeaderboardItem* row = item.Get()) {
      row->ShowAccuracyInfo(value);
    }
  }
}

// Listeners are removed before OnClosedEvent goes out, so subscribers run when the view is already
// inactive and deaf to further clicks. The event is raised even if Show was never called.
void PostMultiplayerLeaderboard::Hide() {
  gameObject()->SetActive(false);
  if (listening) {
    if (engine::Button* button = nextButton.Get()) {
      button->OnClick().RemoveAllListeners();
    }
    if (engine::Toggle* toggle = showDetailsToggle.Get()) {
      toggle->OnValueChanged().RemoveAllListeners();
    }
  }
  listening = false;
  OnClosedEvent.Invoke();
}

// The fade targets a group that may be destroyed with the view, so it must not outlive it; the
// subscribers are released as well.
void PostMultiplayerLeaderboard::OnDestroy() {
  if (engine::CanvasGroup* group = nextButtonCanvasGroup.Get()) {
    tw::Tweens::Kill(group);
  }
  OnClosedEvent.Clear();
}

} // namespace Marivel::Multiplayer
