#pragma once

#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/common/Event.h"
#include "foundation/dialogs/BaseDialogData.h"
#include "foundation/ui/ViewSpawner.h"
#include "menus/chapters/LevelView.h"
#include "multiplayer/room/InfiniteScroll.h"
#include "multiplayer/room/SongBanHolder.h"
#include "multiplayer/room/SongSelectionModel.h"
#include "platform/rx/IDisposable.h"
#include "platform/tween/Tweener.h"

#include <vector>

namespace Marivel {

// The song of the next match, one choice for the whole room. In a public room every member may
// ban one song while a countdown runs, then the master draws a song nobody banned and everybody
// watches the list spin to it; in a private room the master picks and confirms, or closes the
// picker for everybody, while the others see the pick.
class SongSelectionPopup : public BaseDialogData<SongSelectionModel> {
public:
  static constexpr float WAIT_BEFORE_COUNTDOWN = 5.0f;
  static constexpr float COUNTDOWN = 20.0f;
  static constexpr float WAIT_AFTER_COUNTDOWN = 1.5f;
  static constexpr float SPIN_DURATION = 5.0f;
  static constexpr int SPIN_LAPS = 10;
  static constexpr float WAIT_BEFORE_START = 3.0f;
  static constexpr float LOOK_AT_DURATION = 1.0f;
  static constexpr int BAN_MARKS = 3;

  static void BuildTemplate(engine::GameObject& root);
  static void RegisterTemplate();

  Common::Event<int> OnSongFinallySelectedEvent;

  // A reported change of the room's chosen song.
  void SelectSong(int levelId);
  // The master's draw: a song nobody banned, or any offered song when all are banned.
  int GetRandomSongId() const;

  const std::vector<MainMenu::LevelView*>& LevelsViews() const { return levelsViews; }
  const std::vector<Multiplayer::SongBanHolder*>& BanHolders() const { return banHolders; }
  const std::shared_ptr<GameLevel>& SelectedLevel() const { return selectedLevel; }
  engine::Text* CountdownText() const { return countdownText.Get(); }
  engine::GameObject* CountdownHolder() const { return countdownHolder.Get(); }
  engine::Button* ContinueButton() const { return continueButton.Get(); }
  engine::Button* CloseButton() const { return closeButton.Get(); }
  Multiplayer::InfiniteScroll* Scroll() const { return scroll.Get(); }
  bool TilesDisabled() const { return tilesDisabled; }

protected:
  void OnInitialize() override;
  void Update() override;
  void OnDestroy() override;

private:
  bool IsPublic() const;
  bool IsMaster() const;
  int IndexOf(int levelId) const;
  void RandomSong();
  void AutoScroll(int index);
  void WaitAndStart(int levelId);
  void LookAtView(int index);
  void SelectSongByLevel(int levelId);
  void SetBan(const std::shared_ptr<GameLevel>& level);
  void RefreshBans();
  void OnLevelButtonClicked(const std::shared_ptr<GameLevel>& level);
  void RefreshContinueButton();
  void OnContinueButtonClicked();
  void CloseForAll();
  void ShowCountdown(float remaining);
  void MoveTo(float position, float seconds, std::function<void()> done);

  engine::Ref<Common::GUI::ViewSpawner> spawner;
  engine::Ref<Multiplayer::InfiniteScroll> scroll;
  engine::Ref<engine::GameObject> countdownHolder;
  engine::Ref<engine::Text> countdownText;
  engine::Ref<engine::Button> overlayButton;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> continueButton;
  std::vector<MainMenu::LevelView*> levelsViews;
  std::vector<Multiplayer::SongBanHolder*> banHolders;
  std::shared_ptr<GameLevel> selectedLevel;
  engine::ConnectionList tileConnections;
  engine::Connection bansConnection;
  platform::rx::DisposablePtr wait;
  platform::rx::DisposablePtr startWait;
  std::shared_ptr<platform::tween::Tweener<float>> move;
  bool countingDown = false;
  float countdownTime = 0.0f;
  bool tilesDisabled = false;
};

} // namespace Marivel
