#pragma once

#include "dancers/views/CharactersPairView.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/application/ApplicationScenes.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/tables/QTEType.h"
#include "multiplayer/chat/LobbyChat.h"
#include "multiplayer/room/LobbySlotPlate.h"
#include "multiplayer/room/MultiplayerPlayerPreviewManager.h"
#include "multiplayer/room/NetworkingLobbyRoom.h"
#include "multiplayer/voice/VoiceChatConnector.h"
#include "platform/photon/realtime/Hashtable.h"
#include "platform/rx/IDisposable.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Marivel {

class BasePlayer;
class ModeSelectionPopup;
class MultiplayerBot;
class NetworkingLobby;
class PlayerAccount;
class RemoteMatchData;
class SongSelectionPopup;

// The scene a room's members wait in: one slot per member with its dancers and ready mark, bots on
// the master's timer in public rooms, the master's Start, and the room-wide mode and song choice
// that launches the match. Every room-wide choice reaches every member, the master included, only
// through the room properties the master writes.
class MultiplayerLobby : public engine::Component {
public:
  // The longest the loading curtain waits for the local dancer to be built.
  static constexpr float LOADING_FALLBACK_SECONDS = 3.0f;

  struct Parts {
    engine::Canvas* canvas = nullptr;
    engine::Text* nicknameText = nullptr;
    engine::Text* roomNameText = nullptr;
    engine::Text* roomTypeText = nullptr;
    engine::Button* backButton = nullptr;
    engine::Button* rewardsButton = nullptr;
    engine::Button* leaderboardButton = nullptr;
    engine::Button* startButton = nullptr;
    engine::Button* friendsListButton = nullptr;
    engine::Toggle* readyToggle = nullptr;
    std::vector<Dancers::CharactersPairView*> slots;
    // Per slot, in the slots' order: its name plate and ready mark on the lobby's canvas (when
    // given, the dancers' own plates stay hidden), and what its dancers stand in on the stage, put
    // away while the expanded chat panel covers it.
    std::vector<Multiplayer::LobbySlotPlate*> plates;
    std::vector<engine::GameObject*> stands;
    // The screen overlay the slots' dancers stand on, drawn in front of the interface: put away
    // while a dialog is open and once the lobby is left.
    engine::GameObject* stage = nullptr;
    Multiplayer::MultiplayerPlayerPreviewManager* previews = nullptr;
    Multiplayer::VoiceChatConnector* voice = nullptr;
  };
  void SetParts(const Parts& value);
  // The lobby client this scene stands on; the process-wide one unless a test gives its own.
  void SetLobby(NetworkingLobby* value) { lobby = value; }
  // The dialogs the pickers open in; the registered manager unless a test gives its own.
  void SetDialogManager(DialogManager* value) { dialogManager = value; }

  const std::vector<std::shared_ptr<BasePlayer>>& AllPlayers() const { return allPlayers; }
  std::vector<std::shared_ptr<MultiplayerBot>> AllBots() const;
  std::vector<std::shared_ptr<BasePlayer>> PlayersOnly() const;
  bool IsBotsAllowed() const { return isBotsAllowed; }
  // The roster has reached the room size of the settings (bots count).
  bool IsRoomFilled() const;
  ModeSelectionPopup* ModePicker() const { return modeSelectionPopup.Get(); }
  SongSelectionPopup* SongPicker() const { return songSelectionPopup.Get(); }
  const std::vector<Dancers::CharactersPairView*>& Slots() const { return charactersPairViews; }

  // Handlers, public for the scene's tests and tour.
  void OnStartButtonClicked();
  void OnBackButtonClicked();
  void OnBotWaitTimeExpired();

  bool IsStageShown() const;
  // The slot's dancers are drawn (the stage is up and the chat panel does not cover them).
  bool IsSlotShown(std::size_t index) const;
  Multiplayer::LobbySlotPlate* PlateOf(const Dancers::CharactersPairView* slot) const;

protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

private:
  NetworkingLobby& Lobby() const;
  bool IsLocal(const BasePlayer& player) const;
  bool IsMaster() const;
  int MaxPlayersInRoom() const;
  void ShowNewPlayer(const std::shared_ptr<BasePlayer>& member, bool isLocal);
  Dancers::CharactersPairView* SlotOf(const std::string& playerId) const;
  void CheckIfHasEnoughPlayers();
  void RefreshStartButton();
  void RefreshPreviews();
  void WritePlayersAmount();
  void OnRoomPropertiesChanged(const platform::photon::realtime::Hashtable& changed);
  // One handler per room property the master writes, in the order they are handled.
  void RoomPropertiesBots(const std::string& json);
  void RoomPropertiesOpenModeSelection();
  void RoomPropertiesQTEType(QTEType mode);
  void RoomPropertiesOpenSongSelection(QTEType mode);
  void RoomPropertiesStageId(int stageId);
  void RoomPropertiesCloseDialogs();
  void OpenModeSelection();
  void OpenSongSelection(QTEType mode);
  void CloseDialogs();
  void StartDanceById(int levelId);
  void OnMasterClientStartedDance(const RemoteMatchData& match);
  void OnRemotePlayerJoined(const std::shared_ptr<BasePlayer>& player);
  void OnRemotePlayerLeftRoom(const std::string& playerId);
  void OnPhotonPlayerDataRefreshed(const std::shared_ptr<BasePlayer>& player,
                                   const platform::photon::realtime::Hashtable& changed);
  void OnCharacterClicked(Dancers::CharactersPairView& slot, Sexes sex);
  std::vector<std::shared_ptr<BasePlayer>> OthersThanLocal() const;

  void Leave(Application::ApplicationScenes scene);
  // The expanded chat panel's body on screen, when it is shown and open.
  std::optional<engine::Rect> ExpandedChatBox() const;

  Parts parts;
  NetworkingLobby* lobby = nullptr;
  engine::Ref<engine::GameObject> stage;
  bool leaving = false;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Button> rewardsButton;
  engine::Ref<engine::Button> leaderboardButton;
  engine::Ref<engine::Button> startButton;
  engine::Ref<engine::Button> friendsListButton;
  engine::Ref<engine::Toggle> readyToggle;
  engine::Ref<Multiplayer::MultiplayerPlayerPreviewManager> previews;
  engine::Ref<Multiplayer::VoiceChatConnector> voice;
  std::vector<Dancers::CharactersPairView*> charactersPairViews;
  std::vector<engine::Ref<Dancers::CharactersPairView>> slotRefs;
  std::vector<engine::Ref<Multiplayer::LobbySlotPlate>> plates;
  std::vector<engine::Ref<engine::GameObject>> stands;

  std::vector<std::shared_ptr<BasePlayer>> allPlayers;
  bool isBotsAllowed = false;
  std::shared_ptr<PlayerAccount> playerAccount;
  engine::Ref<DialogManager> dialogManager;
  std::shared_ptr<Multiplayer::NetworkingLobbyRoom> room;
  engine::Ref<ModeSelectionPopup> modeSelectionPopup;
  engine::Ref<SongSelectionPopup> songSelectionPopup;

  engine::ConnectionList lobbyConnections;
  LobbyChat lobbyChat;
  engine::ConnectionList slotConnections;
  engine::ConnectionList pickerConnections;
  engine::Connection localAvatarConnection;
  platform::rx::DisposablePtr loadingFallback;
  engine::LifeToken life;
};

} // namespace Marivel
