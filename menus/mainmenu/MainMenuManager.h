#pragma once

#include "backend/records/DailyRewardCheckData.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "foundation/application/ApplicationScenes.h"
#include "foundation/common/Event.h"
#include "foundation/container/IContainerItem.h"
#include "foundation/tables/GameMode.h"
#include "foundation/widgets/LockableButton.h"
#include "menus/mainmenu/IMenuMultiplayer.h"
#include "menus/quests/QuestsButton.h"
#include "menus/topbar/BarView.h"
#include "menus/topbar/TopBarView.h"

#include <memory>
#include <optional>
#include <string>

namespace Marivel {
class PlayerAccount;
namespace Application {
class ApplicationManager;
}
namespace Tutorial {
class TutorialManager;
}
} // namespace Marivel

namespace Marivel::MainMenu {

// The hub scene's controller: locks and unlocks the mode buttons by level, tutorial and
// connectivity, starts the menu music, shows the bars and leads to the other screens. A screen
// that is not built yet is logged and its button does nothing else.
class MainMenuManager : public engine::Component, public Common::Container::IContainerItem {
public:
  static constexpr int MARKET_AND_CHARACTERS_LEVEL = 5;
  static constexpr const char* MENU_MUSIC = "Driven_To_Success_for_Main_Menu";
  // Scenes reached from the menu that have no build index of their own.
  static constexpr const char* PROFILE_SCENE = "PlayerProfile";

  // Whether the mode is open: listed in the settings' unlocked modes, or the player has its level.
  static bool IsModeUnlocked(GameMode mode);
  // The level from which the mode is open; a mode without a row never opens (max int, logged).
  static int GetLevelToUnlockMode(GameMode mode);
  // Set only while the daily rewards open from the menu's own check.
  static std::optional<DailyRewardCheckData>& CurrentDailyRewardCheckData();

  // The online game as the menus see it; null means "not connected", chat hidden.
  static void SetMultiplayer(std::shared_ptr<IMenuMultiplayer> value);
  static IMenuMultiplayer* Multiplayer();

  // Loads a scene by name when it is registered; otherwise logs and answers false.
  static bool LoadSceneIfBuilt(const std::string& sceneName);

  std::type_index ItemType() const override { return typeid(MainMenuManager); }
  void Dispose() override;

  struct Buttons {
    GUI::LockableButton* story = nullptr;
    GUI::LockableButton* danceValley = nullptr;
    GUI::LockableButton* multiplayer = nullptr;
    GUI::LockableButton* characters = nullptr;
    GUI::LockableButton* market = nullptr;
    GUI::LockableButton* danceLibrary = nullptr;
    engine::Button* dailyRewards = nullptr;
    engine::Button* changeName = nullptr;
    engine::Button* friendsList = nullptr;
    GUI::QuestsButton* quests = nullptr;
  };
  void Setup(engine::Canvas* canvas, GUI::TopBarView* topBar, GUI::BarView* bar, const Buttons& buttons,
             engine::GameObject* buildingsParent);

  const Buttons& MenuButtons() const { return buttons; }
  void RefreshMultiplayerButton();

  void OnStoryClicked();
  void OnDanceValleyClicked();
  void OnCharactersClicked();
  void OnMarketClicked();
  void OnDanceLibraryClicked();
  void OnMultiplayerClicked();
  void OnChangeNameClicked();
  void OnQuestsOpened();

protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

private:
  void WireButtons();
  void RunTutorialRepairs();
  void RunTutorialChain();
  void CheckDailyReward();
  void RemoveTutorialListener();
  static void OpenDailyRewards();
  void OnTutorialCompleted(int id);
  void OnQuestsWindowClosed();
  bool Complete(int id);

  engine::Ref<engine::Canvas> canvas;
  engine::Ref<GUI::TopBarView> topBarView;
  engine::Ref<GUI::BarView> barView;
  Buttons buttons;
  engine::Ref<engine::GameObject> buildingsParent;
  std::shared_ptr<PlayerAccount> player;
  std::shared_ptr<Application::ApplicationManager> applicationManager;
  std::shared_ptr<Tutorial::TutorialManager> tutorialManager;
  engine::Connection tutorialListener;
  engine::Connection reachabilityListener;
  engine::Connection questsClosedListener;
  engine::LifeToken life;
};

} // namespace Marivel::MainMenu
