#pragma once

#include "battle/stats/BattleStats.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/common/Event.h"
#include "foundation/ui/ViewSpawner.h"
#include "hud/result/PostMultiplayerDebugInfoView.h"
#include "multiplayer/battle/PostMultiplayerLeaderboardItem.h"

#include <functional>
#include <memory>
#include <vector>

namespace Marivel::GUI {
class TopBarView;
}

namespace Marivel::Multiplayer {

// The ranking after a match's reward cards: one row per dancer, bots included, best place first,
// sliding in from the right one after another; the Next button fades in and closes it
// (OnClosedEvent), and the score screen follows.
class PostMultiplayerLeaderboard : public engine::Component {
public:
  static constexpr const char* ROW_TEMPLATE = "Multiplayer/PostMultiplayerLeaderboardItem";
  static constexpr float MIN_CONTENT_WIDTH = 1060.0f;
  using TopBarBuilder = std::function<GUI::TopBarView*(engine::GameObject& parent)>;

  // The view's scene; `topBar` builds the menus' top bar (none when empty).
  static void BuildTemplate(engine::GameObject& root, const TopBarBuilder& topBar);
  static void RegisterTemplates(TopBarBuilder topBar);

  Common::Event<> OnClosedEvent;

  float appearDuration = 0.2f;
  float appearDelay = 0.05f;
  float textAnimationTime = 0.8f;
  float preAnimateXPosition = 1500.0f;
  float offsetPerPosition = 100.0f;
  float buttonFadeDuration = 0.7f;

  void Show(const std::shared_ptr<BattleStats>& battleStats);
  void Hide();
  void OnShowDetailsValueChanged(bool value);
  // Real seconds from Show to the start of the Next button's fade for `count` rows.
  float NextButtonFadeDelay(int count) const;

  const std::vector<engine::Ref<PostMultiplayerLeaderboardItem>>& Items() const { return leaderboardItems; }
  engine::Button* NextButton() const { return nextButton.Get(); }
  engine::Toggle* ShowDetailsToggle() const { return showDetailsToggle.Get(); }
  engine::CanvasGroup* NextButtonGroup() const { return nextButtonCanvasGroup.Get(); }
  engine::Text* TitleText() const { return titleText.Get(); }
  GUI::PostMultiplayerDebugInfoView* DebugInfoView() const { return postMultiplayerDebugInfoView.Get(); }

protected:
  void Start() override;
  void OnDestroy() override;

private:
  void ShowDebugInfo(const BattleStats& battleStats);

  engine::Ref<GUI::TopBarView> topBarView;
  engine::Ref<engine::Text> titleText;
  engine::Ref<GUI::PostMultiplayerDebugInfoView> postMultiplayerDebugInfoView;
  engine::Ref<engine::Toggle> showDetailsToggle;
  engine::Ref<engine::GameObject> detailsCheckmark;
  engine::Ref<engine::Button> nextButton;
  engine::Ref<engine::CanvasGroup> nextButtonCanvasGroup;
  engine::Ref<engine::RectTransform> leaderboardContent;
  engine::Ref<Common::GUI::ViewSpawner> leaderboardSpawner;
  std::vector<engine::Ref<PostMultiplayerLeaderboardItem>> leaderboardItems;
  bool listening = false;
};

} // namespace Marivel::Multiplayer
