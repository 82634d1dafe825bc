#pragma once

#include "character_menu/tiles/CharacterPairView.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "foundation/ui/ViewSpawner.h"
#include "menus/chapters/ICharacterSelectionWindow.h"
#include "menus/topbar/TopBarView.h"
#include "multiplayer/rooms/MultiplayerRoomView.h"
#include "multiplayer/settings/MultiplayerRoomModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Marivel {

class ClickPreventerPopup;
class DialogManager;
class PlayerAccount;

// The multiplayer entrance: the room categories of the settings, the team picked for multiplayer,
// and the three ways into a room (a random public room of a fitting power, a new public room, a new
// private room), each behind the power check of the category and the energy check of the join
// prices. The lobby client enters the room itself once the service reports it joined.
class MultiplayerRoomSelectionScreen : public engine::Component {
public:
  // The join price the choice dialog names; a constant of the screen, not read from the settings.
  static constexpr int CHOICE_JOIN_PRICE = 5;

  struct Parts {
    engine::Canvas* canvas = nullptr;
    GUI::TopBarView* topBarView = nullptr;
    GUI::TopBarView* windowTopBarView = nullptr;
    engine::Button* backButton = nullptr;
    engine::Button* rewardsButton = nullptr;
    engine::Button* leaderboardButton = nullptr;
    engine::Button* selectCharactersButton = nullptr;
    Common::GUI::ViewSpawner* roomViewsSpawner = nullptr;
    MainMenu::ICharacterSelectionWindow* characterSelectionWindow = nullptr;
    CharacterPairView* characterPairView = nullptr;
  };
  void SetParts(const Parts& value);

  const std::optional<MultiplayerRoomModel>& SelectedRoom() const { return selectedRoom; }
  const std::vector<MultiplayerRoomView*>& RoomViews() const { return roomViews; }
  bool IsWaitingForServer() const;

  // Handlers, public for the scene's tests and tour.
  void OnRoomSelected(const MultiplayerRoomModel& room);
  void ChosenCreate();
  void ChosenJoin();
  void CheckEnergyAndCreateRoom(bool isPublic, const std::string& roomName);
  void OnSelectCharactersButtonClick();
  void OnRewardsButtonClicked();
  void OnLeaderboardButtonClicked();
  // The team window went back without a choice: its two subscriptions end.
  void OnCharacterSelectionWindowHidden();

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  bool CheckPower();
  void CheckEnergy(std::function<void()> continuation);
  void OnEnergyRefused();
  void WarnNotEnoughEnergy();
  void Warn(const std::string& titleKey, const std::string& message);
  void CloseBlocker();
  void CreateRoom(bool isVisible, std::optional<std::string> roomName);
  void JoinRandomRoom();
  void OnNoMatchFound();
  void OnJoinedLobby();
  void BuildRoomList();
  void HideLoadingView();
  void RefreshCharacterPairView();
  void OnCharactersSelected(const std::vector<std::string>& ids,
                            const MainMenu::ICharacterSelectionWindow::Buffs& buffs);
  void OnBackButtonClick();
  int TeamPower() const;

  Parts parts;
  engine::Ref<engine::Component> windowRef;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Button> rewardsButton;
  engine::Ref<engine::Button> leaderboardButton;
  engine::Ref<engine::Button> selectCharactersButton;
  engine::Ref<Common::GUI::ViewSpawner> roomViewsSpawner;
  engine::Ref<CharacterPairView> characterPairView;

  std::shared_ptr<DialogManager> dialogManager;
  std::shared_ptr<PlayerAccount> playerAccount;
  std::optional<MultiplayerRoomModel> selectedRoom;
  std::optional<std::string> roomVisibleName;
  std::vector<MultiplayerRoomView*> roomViews;
  bool roomListBuilt = false;
  engine::Ref<ClickPreventerPopup> clickPreventerPopup;

  engine::ConnectionList lobbyConnections;
  engine::Connection joinedLobbyConnection;
  engine::Connection noMatchConnection;
  engine::Connection teamConnection;
  engine::ConnectionList roomViewConnections;
  engine::ConnectionList dialogConnections;
  engine::ConnectionList windowConnections;
  // Backend answers that come after the scene has gone are dropped.
  engine::LifeToken life;
};

} // namespace Marivel
