/*
 * Runs the screen where a player picks a room category and then creates or joins a room in it.
 * Awake wires the controls and connects to the lobby, and the list is built once the lobby is
 * joined. Picking a row stores selectedRoom, checks the team's power and opens the choice dialog;
 * either choice passes the energy check before the lobby is asked for a room. selectedRoom is the
 * state shared by these steps, and a failed check clears it, so the player has to pick again.
 * Handlers that capture this are cut off in OnDestroy or guarded by a life watcher.
 */
#include "multiplayer/rooms/MultiplayerRoomSelectionScreen.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/user/PlayFabUserManager.h"
#include "engine/core/Debug.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/ISceneLoadingView.h"
#include "foundation/application/services/ScenesLoader.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/ClickPreventerPopup.h"
#include "menus/chapters/MenuSounds.h"
#include "menus/mainmenu/MainMenuManager.h"
#include "multiplayer/lobby/NetworkingLobby.h"
#include "platform/photon/realtime/RealtimeClient.h"
#include "multiplayer/rooms/MultiplayerChoicePopup.h"
#include "multiplayer/rooms/MultiplayerDialogs.h"
#include "multiplayer/rooms/RoomCreationPopup.h"
#include "multiplayer/rooms/RoomName.h"
#include "progression/account/PlayerAccount.h"
#include "progression/common/ResourceType.h"

namespace Marivel {

using Application::ApplicationScenes;
using Common::Container::ContainerManager;
using Localization::LocalizationManager;

namespace {
constexpr const char* MUSIC = "Teamwork_for_Multiplayer";
}

void MultiplayerRoomSelectionScreen::SetParts(const Parts& value) {
  parts = value;
  // The window is held as a plain interface pointer, which cannot tell whether its object still
  // exists. This Ref to the same component can, so windowRef is checked before
  // parts.characterSelectionWindow is used. A window that is not a Component counts as absent.
  windowRef = dynamic_cast<engine::Component*>(value.characterSelectionWindow);
  canvas = value.canvas;
  backButton = value.backButton;
  rewardsButton = value.rewardsButton;
  leaderboardButton = value.leaderboardButton;
  selectCharactersButton = value.selectCharactersButton;
  roomViewsSpawner = value.roomViewsSpawner;
  characterPairView = value.characterPairView;
}

// There is no separate flag: an open click blocker is what marks a request as pending.
bool MultiplayerRoomSelectionScreen::IsWaitingForServer() const { return clickPreventerPopup.Get() != nullptr; }

void MultiplayerRoomSelectionScreen::Awake() {
  const auto app = ContainerManager::Find<Application::ApplicationManager>();
  if (app != nullptr) {
    if (engine::Canvas* own = canvas.Get()) {
      own->SetWorldCamera(app->UICamera());
    }
  }
  engine::Ref<MultiplayerRoomSelectionScreen> self(this);
  // Binds a button to a member function and skips missing buttons. The screen is resolved again on
  // each click.
  const auto wire = [self](engine::Button* button, void (MultiplayerRoomSelectionScreen::*handler)()) {
    if (button != nullptr) {
      button->OnClick().AddListener([self, handler] {
        if (MultiplayerRoomSelectionScreen* screen = self.Get()) {
          (screen->*handler)();
        }
      });
    }
  };
  wire(backButton.Get(), &MultiplayerRoomSelectionScreen::OnBackButtonClick);
  wire(selectCharactersButton.Get(), &MultiplayerRoomSelectionScreen::OnSelectCharactersButtonClick);
  wire(rewardsButton.Get(), &MultiplayerRoomSelectionScreen::OnRewardsButtonClicked);
  wire(leaderboardButton.Get(), &MultiplayerRoomSelectionScreen::OnLeaderboardButtonClicked);
  if (windowRef.Get() != nullptr) {
    parts.characterSelectionWindow->Hide();
  }
  dialogManager = ContainerManager::Find<DialogManager>();
  playerAccount = app != nullptr ? app->PlayerAccountAs<PlayerAccount>() : nullptr;
  for (GUI::TopBarView* bar : {parts.topBarView, parts.windowTopBarView}) {
    if (bar != nullptr) {
      bar->ShowCurrencies({ResourceType::SO, ResourceType::PE});
    }
  }
  if (parts.topBarView != nullptr) {
    parts.topBarView->SetSceneName(LocalizationManager::GetLocalizedString("MULTIPLAYER_ROOM_SELECTION_TITLE"));
  }
  MainMenu::MenuSounds::PlayMusic(MUSIC);
  if (MainMenu::IMenuMultiplayer* online = MainMenu::MainMenuManager::Multiplayer()) {
    online->ShowChat();
  }
  NetworkingLobby* lobby = NetworkingLobby::Instance();
  lobby->RefreshPlayerData();
  // The lobby handlers capture this directly, so their connections are kept for OnDestroy to
  // disconnect.
  lobbyConnections.Add(
      lobby->OnLocalPlayerFailedToJoinRoomEvent.Connect([this](std::int16_t code, const std::string& message) {
        Warn("PHOTON_LOCAL_PLAYER_FAILED_TO_JOIN_ROOM_TITLE",
             LocalizationManager::GetFormatLocalizedString("PHOTON_LOCAL_PLAYER_FAILED_TO_JOIN_ROOM_MESSAGE",
                                                           {static_cast<int>(code), message}));
      }));
  lobbyConnections.Add(lobby->OnCreateRoomFailedEvent.Connect([this](std::int16_t code, const std::string& message) {
    Warn("PHOTON_CREATE_ROOM_FAILED_TITLE",
         LocalizationManager::GetFormatLocalizedString("PHOTON_CREATE_ROOM_FAILED_MESSAGE",
                                                       {static_cast<int>(code), message}));
  }));
  // Subscribed before Connect, so that a join reported during that call is not missed.
  joinedLobbyConnection = lobby->OnJoinedLobbyEvent.Connect([this] { OnJoinedLobby(); });
  lobby->Connect();
  if (playerAccount != nullptr) {
    teamConnection = playerAccount->OnCurrentCharacterChangedEvent.Connect([this] { RefreshCharacterPairView(); });
  }
  RefreshCharacterPairView();
  // A client that is already in the lobby may raise no new join event, so the list is built right
  // away. If the event comes as well, roomListBuilt stops a second build.
  if (lobby->RealtimeClient().InLobby()) {
    BuildRoomList();
    HideLoadingView();
  }
}

void MultiplayerRoomSelectionScreen::OnDestroy() {
  // The energy callbacks return early once the screen is gone and would leave the blocker open, so
  // it is closed here.
  CloseBlocker();
  for (engine::Button* button :
       {backButton.Get(), rewardsButton.Get(), leaderboardButton.Get(), selectCharactersButton.Get()}) {
    if (button != nullptr) {
      button->OnClick().RemoveAllListeners();
    }
  }
  lobbyConnections.DisconnectAll();
  joinedLobbyConnection.Disconnect();
  noMatchConnection.Disconnect();
  teamConnection.Disconnect();
  roomViewConnections.DisconnectAll();
  dialogConnections.DisconnectAll();
  windowConnections.DisconnectAll();
}

void MultiplayerRoomSelectionScreen::OnJoinedLobby() {
  // Handled once: joining the lobby again later does not repeat the setup.
  joinedLobbyConnection.Disconnect();
  BuildRoomList();
  HideLoadingView();
}

void MultiplayerRoomSelectionScreen::HideLoadingView() {
  if (const auto loading = ContainerManager::Find<Application::ISceneLoadingView>()) {
    loading->Hide();
  }
}

void MultiplayerRoomSelectionScreen::BuildRoomList() {
  // Built once per scene; later team changes move the pair view only.
  if (roomListBuilt) {
    return;
  }
  const MultiplayerSettings* settings = NetworkingLobby::Instance()->MultiplayerSettings();
  Common::GUI::ViewSpawner* spawner = roomViewsSpawner.Get();
  if (settings == nullptr || spawner == nullptr) {
    engine::Debug::LogWarning("MultiplayerRoomSelectionScreen: no multiplayer settings; the room list stays empty",
                              this);
    return;
  }
  // Set only after the settings and the spawner are found, so an attempt that lacked either does
  // not count as the build.
  roomListBuilt = true;
  roomViews = spawner->Spawn<MultiplayerRoomModel, MultiplayerRoomView>(settings->Rooms);
  roomViewConnections.DisconnectAll();
  for (std::size_t i = 0; i < roomViews.size(); ++i) {
    MultiplayerRoomView* view = roomViews[i];
    // The index makes the row names distinct: two rows named Room become Room0 and Room1.
    view->gameObject()->SetName(view->gameObject()->GetName() + std::to_string(i));
    roomViewConnections.Add(
        view->OnToggleOnEvent.Connect([this](const MultiplayerRoomModel& room) { OnRoomSelected(room); }));
  }
}

int MultiplayerRoomSelectionScreen::TeamPower() const {
  // Without an account the power counts as 0, so a room with a minimum above 0 is refused.
  return playerAccount != nullptr ? playerAccount->GetPowerOfCurrentCharacters() : 0;
}

void MultiplayerRoomSelectionScreen::RefreshCharacterPairView() {
  CharacterPairView* view = characterPairView.Get();
  if (view == nullptr || playerAccount == nullptr) {
    return;
  }
  const auto dancers = playerAccount->GetCurrentCharacters();
  // Missing members are passed as null: a team of one fills the first place and leaves the second
  // empty.
  view->Show(Dancers::CharacterPairModel(playerAccount->PlayFabId(), !dancers.empty() ? dancers[0] : nullptr,
                                         dancers.size() > 1 ? dancers[1] : nullptr));
}

// The title is a localization key, while the message must already be localized, because some
// messages have numbers formatted into them. Without a dialog manager nothing is shown.
void MultiplayerRoomSelectionScreen::Warn(const std::string& titleKey, const std::string& message) {
  if (dialogManager != nullptr) {
    dialogManager->OpenWarningPopupView(LocalizationManager::GetLocalizedString(titleKey), message, true, true);
  }
}

void MultiplayerRoomSelectionScreen::OnRoomSelected(const MultiplayerRoomModel& room) {
  // Stored before the check because CheckPower reads the selection from the member and clears it
  // on failure.
  selectedRoom = room;
  if (!CheckPower()) {
    return;
  }
  NetworkingLobby::Instance()->SetCurrentRoomModel(room);
  if (dialogManager == nullptr) {
    return;
  }
  MultiplayerChoicePopup* choice = dialogManager->OpenMultiplayerChoicePopup(room.LocalizedName(), CHOICE_JOIN_PRICE);
  if (choice == nullptr) {
    return;
  }
  // Connections to an earlier dialog are dropped first, so only the dialog just opened can drive
  // the next step.
  dialogConnections.DisconnectAll();
  dialogConnections.Add(choice->OnCreateRoomEvent.Connect([this] { ChosenCreate(); }));
  dialogConnections.Add(choice->OnJoinRoomEvent.Connect([this] { ChosenJoin(); }));
}

// Checks the selection and then the power limits, both inclusive. With limits of 100 and 200, a
// power of 100 or 200 passes, 99 gets the first power warning and 201 the second. The test for a
// missing room comes first because the later branches read its limits.
bool MultiplayerRoomSelectionScreen::CheckPower() {
  const int power = TeamPower();
  if (!selectedRoom.has_value() || selectedRoom->RoomName.empty()) {
    Warn("PHOTON_ROOM_NO_LONGER_VALID_TITLE",
         LocalizationManager::GetLocalizedString("PHOTON_ROOM_NO_LONGER_VALID_MESSAGE"));
  } else if (power < selectedRoom->MinPowerToEnter) {
    Warn("MULTIPLAYER_NOT_ENOUGH_POWER_TITLE",
         LocalizationManager::GetFormatLocalizedString("MULTIPLAYER_NOT_ENOUGH_POWER_MESSAGE",
                                                       {selectedRoom->MinPowerToEnter, power}));
  } else if (power > selectedRoom->MaxPowerToEnter) {
    Warn("MULTIPLAYER_TOO_MUCH_POWER_TITLE",
         LocalizationManager::GetFormatLocalizedString("MULTIPLAYER_TOO_MUCH_POWER_MESSAGE",
                                                       {selectedRoom->MaxPowerToEnter, power}));
  } else {
    return true;
  }
  // Reached from each warning branch, so a refused room cannot be used by a later create step.
  selectedRoom.reset();
  return false;
}

void MultiplayerRoomSelectionScreen::ChosenCreate() {
  if (dialogManager == nullptr || !selectedRoom.has_value()) {
    return;
  }
  const MultiplayerSettings* settings = NetworkingLobby::Instance()->MultiplayerSettings();
  // The creation dialog gets the join prices and the category's localized name. Without settings
  // it still opens, with an empty price list.
  RoomCreationPopup* creation = dialogManager->OpenRoomCreationPopup(RoomCreationSettings(
      LocalizationManager::GetLocalizedString("DEFAULT_MULTIPLAYER_ROOM_TITLE"),
      settings != nullptr ? settings->JoinPrices : std::vector<PlayFabPrice>{}, selectedRoom->LocalizedName()));
  if (creation == nullptr) {
    return;
  }
  dialogConnections.DisconnectAll();
  dialogConnections.Add(creation->OnCreateRoomEvent.Connect(
      [this](bool isPublic, const std::string& name) { CheckEnergyAndCreateRoom(isPublic, name); }));
}

void MultiplayerRoomSelectionScreen::CheckEnergyAndCreateRoom(bool isPublic, const std::string& roomName) {
  // Other players see this name: whatever reaches here is held to what the dialog accepts.
  if (!Multiplayer::RoomName::IsAcceptable(roomName)) {
    engine::Debug::LogWarning("MultiplayerRoomSelectionScreen: a room name of " +
                                  std::to_string(Multiplayer::RoomName::Length(roomName)) +
                                  " characters or with control characters is refused",
                              this);
    Warn("MULTIPLAYER_ROOM_NAME_REFUSED_TITLE",
         LocalizationManager::GetFormatLocalizedString("MULTIPLAYER_ROOM_NAME_REFUSED_MESSAGE",
                                                       {Multiplayer::RoomName::MAX_LENGTH}));
    return;
  }
  // An empty name that passes the check is stored as no name at all, so the lobby receives nullopt
  // instead of an empty string.
  roomVisibleName = roomName.empty() ? std::nullopt : std::optional<std::string>(roomName);
  // The continuation captures isPublic but reads roomVisibleName from the member when the server's
  // answer arrives, so the name has to be stored before the check starts.
  CheckEnergy([this, isPublic] { CreateRoom(isPublic, roomVisibleName); });
}

void MultiplayerRoomSelectionScreen::CreateRoom(bool isVisible, std::optional<std::string> roomName) {
  // The energy check is asynchronous, so the selection is tested again here instead of relying on
  // the test made when the dialog opened.
  if (!selectedRoom.has_value()) {
    Warn("PHOTON_ROOM_NO_LONGER_VALID_TITLE",
         LocalizationManager::GetLocalizedString("PHOTON_ROOM_NO_LONGER_VALID_MESSAGE"));
    return;
  }
  // The category's own RoomName goes along with the name the player typed; the two are separate
  // arguments. The power limits are passed too.
  NetworkingLobby::Instance()->CreateRoomByVisibility(isVisible, selectedRoom->RoomName, std::move(roomName),
                                                      selectedRoom->MinPowerToEnter, selectedRoom->MaxPowerToEnter);
}

void MultiplayerRoomSelectionScreen::ChosenJoin() {
  CheckEnergy([this] { JoinRandomRoom(); });
}

void MultiplayerRoomSelectionScreen::JoinRandomRoom() {
  NetworkingLobby* lobby = NetworkingLobby::Instance();
  // Subscribed before the request, so that a quick no-match answer is not lost.
  noMatchConnection = lobby->OnNoMatchFoundEvent.Connect([this] { OnNoMatchFound(); });
  const int min = selectedRoom.has_value() ? selectedRoom->MinPowerToEnter : 0;
  const int max = selectedRoom.has_value() ? selectedRoom->MaxPowerToEnter : 0;
  lobby->JoinRandomRoom(min, max);
}

void MultiplayerRoomSelectionScreen::OnNoMatchFound() {
  // Each join attempt gets one fallback: when no room matches, a visible room without a custom
  // name is created from the same selection.
  noMatchConnection.Disconnect();
  CreateRoom(true, std::nullopt);
}

// Runs the continuation only after the server allows it. The local balance is compared first,
// which spares a request that is bound to fail, and each price must be covered: with prices of 5
// and 10 in two currencies, holding 5 and 8 fails on the second. Without settings the local
// comparison is skipped and the decision is left to the server.
void MultiplayerRoomSelectionScreen::CheckEnergy(std::function<void()> continuation) {
  const MultiplayerSettings* settings = NetworkingLobby::Instance()->MultiplayerSettings();
  if (playerAccount == nullptr) {
    WarnNotEnoughEnergy();
    return;
  }
  if (settings != nullptr) {
    for (const PlayFabPrice& price : settings->JoinPrices) {
      if (!playerAccount->HasEnoughCurrency(price.Name, price.Amount)) {
        WarnNotEnoughEnergy();
        return;
      }
    }
  }
  // While the blocker is open a second press starts no second request.
  if (IsWaitingForServer()) {
    return;
  }
  if (dialogManager != nullptr) {
    clickPreventerPopup = dialogManager->OpenClickPreventerPopup();
  }
  // The answer can arrive after the screen is destroyed, and the callbacks hold a plain this. The
  // watcher is captured by value and must be asked before any member is touched.
  const auto watch = life.Watcher();
  PlayFabCloudScriptManager::CheckIfHasEnergyForMultiplayer(
      [this, watch, continuation = std::move(continuation)](bool allowed) {
        if (!watch.Alive()) {
          return;
        }
        if (allowed) {
          // The blocker goes first, so the continuation runs with the screen no longer marked as
          // waiting and can show a warning of its own.
          CloseBlocker();
          continuation();
        } else {
          // The blocker stays open here until the balances have been read again.
          OnEnergyRefused();
        }
      },
      [this, watch](const platform::playfab::PlayFabError& error) {
        // No answer to wait for: the blocker goes and the player can try again.
        engine::Debug::LogWarning("MultiplayerRoomSelectionScreen: the energy check failed: " + error.ErrorMessage);
        if (!watch.Alive()) {
          return;
        }
        CloseBlocker();
        selectedRoom.reset();
        Warn("MULTIPLAYER_ENERGY_CHECK_FAILED_TITLE",
             LocalizationManager::GetLocalizedString("MULTIPLAYER_ENERGY_CHECK_FAILED_MESSAGE"));
      });
}

// The server refused although the local comparison found no shortage, so the local balances may be
// out of date and are read again before the warning. Success and failure both end in done, so a
// failed refresh cannot leave the blocker up.
void MultiplayerRoomSelectionScreen::OnEnergyRefused() {
  // The refresh is another asynchronous step, so it needs its own check that the screen still
  // exists.
  const auto watch = life.Watcher();
  const auto done = [this, watch] {
    if (!watch.Alive()) {
      return;
    }
    CloseBlocker();
    WarnNotEnoughEnergy();
  };
  PlayFabUserManager::RefreshInventoryAndCurrencies(done, [done](const platform::playfab::PlayFabError& error) {
    engine::Debug::LogWarning("MultiplayerRoomSelectionScreen: the balances could not be read again: " +
                              error.ErrorMessage);
    done();
  });
}

void MultiplayerRoomSelectionScreen::WarnNotEnoughEnergy() {
  Warn("MULTIPLAYER_NOT_ENOUGH_ENERGY_TITLE",
       LocalizationManager::GetLocalizedString("MULTIPLAYER_NOT_ENOUGH_ENERGY_MESSAGE"));
  selectedRoom.reset();
}

void MultiplayerRoomSelectionScreen::CloseBlocker() {
  if (ClickPreventerPopup* blocker = clickPreventerPopup.Get()) {
    blocker->Close();
  }
  // Cleared even if the popup is already gone, so calling this without an open blocker is fine.
  clickPreventerPopup = nullptr;
}

void MultiplayerRoomSelectionScreen::OnSelectCharactersButtonClick() {
  if (windowRef.Get() == nullptr) {
    return;
  }
  MainMenu::ICharacterSelectionWindow* window = parts.characterSelectionWindow;
  // Opening the window again would otherwise add a second set of handlers, and one press would be
  // handled twice.
  windowConnections.DisconnectAll();
  windowConnections.Add(window->OnBackButtonClickedEvent().Connect([this] { OnCharacterSelectionWindowHidden(); }));
  windowConnections.Add(window->OnStartButtonClickedEvent().Connect(
      [this](const std::vector<std::string>& ids, const MainMenu::ICharacterSelectionWindow::Buffs& buffs,
             const std::string&, const std::shared_ptr<Character>&) { OnCharactersSelected(ids, buffs); }));
  if (const auto app = ContainerManager::Find<Application::ApplicationManager>()) {
    app->CurrentGameMode = GameMode::Multiplayer;
  }
  window->Show();
}

void MultiplayerRoomSelectionScreen::OnCharactersSelected(const std::vector<std::string>& ids,
                                                          const MainMenu::ICharacterSelectionWindow::Buffs& buffs) {
  // Disconnected before hiding, so nothing the window raises while it closes comes back to this
  // screen.
  windowConnections.DisconnectAll();
  if (windowRef.Get() != nullptr) {
    parts.characterSelectionWindow->Hide();
  }
  // The friend's help is no part of a multiplayer team.
  if (playerAccount != nullptr) {
    // The pair view is not redrawn here; it follows the account's character change event,
    // connected in Awake.
    playerAccount->SetCurrentCharacters(ids);
    playerAccount->SetCurrentBuffs(buffs);
  }
}

// Going back leaves the team as it was and only stops listening to the window.
void MultiplayerRoomSelectionScreen::OnCharacterSelectionWindowHidden() { windowConnections.DisconnectAll(); }

void MultiplayerRoomSelectionScreen::OnRewardsButtonClicked() { Multiplayer::MultiplayerDialogs::OpenRewards(); }

void MultiplayerRoomSelectionScreen::OnLeaderboardButtonClicked() {
  Multiplayer::MultiplayerDialogs::OpenLeaderboard();
}

void MultiplayerRoomSelectionScreen::OnBackButtonClick() {
  // The lobby is left before the main menu scene is loaded.
  NetworkingLobby::Instance()->LeaveLobby();
  Application::Services::ScenesLoader::LoadScene(ApplicationScenes::MainMenu, 0, true, false);
}

} // namespace Marivel
