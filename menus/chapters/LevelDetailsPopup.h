#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/common/Event.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "hud/rewards/StageInfoRewardView.h"
#include "menus/chapters/LevelView.h"

#include <string>

namespace Marivel::GUI {
class TopBarView;
}

namespace Marivel::MainMenu {

// One story level before it is played: song, tempo, difficulty, marker family, dance type, the
// letter to pass, the best letter reached, the rewards of the lowest letter and the level's place
// in its chapter. While shown the level's own song is the menu music.
class LevelDetailsPopup : public Common::GUI::BaseTargetViewer<GameLevelPtr> {
public:
  static LevelDetailsPopup* Build(engine::GameObject& parent);
  // The chapter's strip over the panel, which carries its title (the panel draws none of its own).
  void SetChapterTopBarView(GUI::TopBarView* value);

  Common::Event<> OnBackButtonClickedEvent;
  Common::Event<> OnStartButtonClickedEvent;
  Common::Event<> OnLiveSettingsButtonClickedEvent;
  Common::Event<> OnAchievementsButtonClickedEvent;

  engine::Color qteTypeTextColor{0.99215686f, 0.8509804f, 0.007843138f, 1.0f};

  void Show(const GameLevelPtr& level) override;
  void Hide() override;

  // Upper-case RRGGBB, each channel times 255 to the nearest integer.
  static std::string HexRgb(engine::Color color);

  engine::Button* BackButton() const { return backButton.Get(); }
  engine::Button* StartButton() const { return startButton.Get(); }
  engine::Button* AchievementsButton() const { return achievementsButton.Get(); }
  engine::Text* SongNameText() const { return songNameText.Get(); }
  engine::Text* ChapterNameText() const { return chapterNameText.Get(); }
  engine::Text* TitleText() const;
  engine::Text* QTETypeText() const { return qteTypeText.Get(); }
  engine::GameObject* RankedGroup() const { return rankedGroup.Get(); }
  engine::GameObject* UnrankedGroup() const { return unrankedGroup.Get(); }
  engine::Image* BestLetterImage() const { return bestLetterImage.Get(); }
  StageInfoRewardView* Rewards() const { return rewardsView.Get(); }

protected:
  void OnDestroy() override;

private:
  void OnBackButton();
  void OnStartButton();
  void OnLiveSettingsButton();
  void OnAchievementsButton();
  void OnTutorialCompleted(int id);
  engine::RectTransform* Panel() const;

  engine::Ref<StageInfoRewardView> rewardsView;
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Button> startButton;
  engine::Ref<engine::Button> liveSettingsButton;
  engine::Ref<engine::Button> achievementsButton;
  engine::Ref<engine::Text> songNameText;
  engine::Ref<engine::Text> rhytmText;
  engine::Ref<engine::Text> qteTypeText;
  engine::Ref<engine::Text> chapterNameText;
  engine::Ref<engine::Text> difficultyText;
  engine::Ref<engine::Text> danceTypeText;
  engine::Ref<GUI::TopBarView> chapterTopBarView;
  engine::Ref<engine::Image> letterToPassImage;
  engine::Ref<engine::GameObject> rankedGroup;
  engine::Ref<engine::GameObject> unrankedGroup;
  engine::Ref<engine::Image> bestLetterImage;
  engine::Ref<engine::GameObject> avatarGroup;
  engine::Ref<engine::GameObject> background;
  engine::Ref<engine::CanvasGroup> fadeGroup;
  int tutorialSubscription = 0;
  int achievementsListener = 0;
};

} // namespace Marivel::MainMenu
