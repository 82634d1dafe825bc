/*
 * Runs the waiting room before a match: it keeps the roster of humans and bots, seats members in
 * stage slots and takes the room from choosing a family to choosing a song to the dance. Awake
 * seeds the roster and connects the lobby events, whose handlers keep slots, previews and buttons
 * in step. Phases advance through room properties: the master's client writes one, and each client
 * opens or closes its picker when the change is reported. In a public room the master also adds
 * bots on a timer.
 */
#include "multiplayer/room/MultiplayerLobby.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "dancers/views/PlayerAvatarCharacter.h"
#include "engine/core/Debug.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RichText.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/ISceneLoadingView.h"
#include "foundation/application/services/ScenesLoader.h"
#include "foundation/common/EnumNames.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/timer/GlobalTimer.h"
#include "multiplayer/bots/MultiplayerBot.h"
#include "multiplayer/bots/MultiplayerBotFactory.h"
#include "multiplayer/chat/ChatView.h"
#include "multiplayer/lobby/NetworkingLobby.h"
#include "multiplayer/protocol/NetworkParameters.h"
#include "multiplayer/room/ModeSelectionPopup.h"
#include "multiplayer/room/SongSelectionPopup.h"
#include "multiplayer/rooms/MultiplayerDialogs.h"
#include "multiplayer/rooms/RoomName.h"
#include "platform/photon/realtime/RealtimeClient.h"
#include "platform/rx/MainThreadScheduler.h"
#include "progression/account/PlayerAccount.h"
#include "progression/chapters/LevelsDatabase.h"

#include <algorithm>
#include <chrono>

namespace Marivel {

using Application::ApplicationScenes;
using Common::Container::ContainerManager;
using Localization::LocalizationManager;
using platform::photon::realtime::Hashtable;

namespace {

// A ready flag as the realtime room holds it: a boolean, or its text ("True" / "False").
std::optional<bool> ReadyValue(const Hashtable& properties) {
  const std::string key = Key(NetworkParameters::IsReadyForMultiplayerMatch);
  if (const bool* flag = properties.Get<bool>(key)) {
    return *flag;
  }
  if (const std::string* text = properties.Get<std::string>(key)) {
    return StringExtensions::ToBool(*text);
  }
  // The key is there with some other type: it counts as not ready rather than as unset.
  if (properties.Contains(key)) {
    return false;
  }
  // An absent key stays distinct from false: OnStartButtonClicked lets a silent member pass, and
  // OnPhotonPlayerDataRefreshed leaves the mark as it is.
  return std::nullopt;
}

// A rectangle's box on screen, in pixels, through the camera of its root canvas.
engine::Rect ScreenBox(const engine::RectTransform& rect) {
  const engine::Camera* camera = nullptr;
  if (engine::Canvas* canvas = rect.gameObject()->GetComponentInParent<engine::Canvas>()) {
    const engine::Canvas* root = canvas->RootCanvas();
    // An overlay canvas is drawn straight to the screen, so its corners are projected without a
    // camera.
    camera = root->IsOverlay() ? nullptr : root->WorldCamera();
  }
  const auto corners = rect.GetWorldCorners();
  engine::Vector2 low = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
  engine::Vector2 high = low;
  // Takes the extremes of all the corners, so a rotated rectangle still gets an upright box around
  // it.
  for (const engine::Vector3& corner : corners) {
    const engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(camera, corner);
    low = {std::min(low.x, at.x), std::min(low.y, at.y)};
    high = {std::max(high.x, at.x), std::max(high.y, at.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace

// Stores the scene's references before Awake uses them. Plates and stands are matched to slots by
// index, so their lists must follow the order of the slots.
void MultiplayerLobby::SetParts(const Parts& value) {
  parts = value;
  canvas = value.canvas;
  backButton = value.backButton;
  rewardsButton = value.rewardsButton;
  leaderboardButton = value.leaderboardButton;
  startButton = value.startButton;
  friendsListButton = value.friendsListButton;
  readyToggle = value.readyToggle;
  previews = value.previews;
  voice = value.voice;
  stage = value.stage;
  plates.assign(value.plates.begin(), value.plates.end());
  stands.assign(value.stands.begin(), value.stands.end());
}

// Uses the assigned lobby when there is one, otherwise the shared instance, which must exist
// because it is dereferenced unchecked.
NetworkingLobby& MultiplayerLobby::Lobby() const { return lobby != nullptr ? *lobby : *NetworkingLobby::Instance(); }

bool MultiplayerLobby::IsLocal(const BasePlayer& player) const {
  return playerAccount != nullptr && player.PlayerId() == playerAccount->PlayerId();
}

bool MultiplayerLobby::IsMaster() const { return Lobby().IsMasterClient(); }

int MultiplayerLobby::MaxPlayersInRoom() const {
  const MultiplayerSettings* settings = Lobby().MultiplayerSettings();
  // Without settings the limit is the default member value of MultiplayerSettings, so the room
  // still has a size.
  return settings != nullptr ? settings->MaxPlayersInRoom : MultiplayerSettings{}.MaxPlayersInRoom;
}

std::vector<std::shared_ptr<MultiplayerBot>> MultiplayerLobby::AllBots() const {
  std::vector<std::shared_ptr<MultiplayerBot>> bots;
  for (const auto& member : allPlayers) {
    if (auto bot = std::dynamic_pointer_cast<MultiplayerBot>(member)) {
      bots.push_back(std::move(bot));
    }
  }
  return bots;
}

// Includes the local member. StartDanceById takes the ids of the match's dancers from here, which
// is why bots are left out.
std::vector<std::shared_ptr<BasePlayer>> MultiplayerLobby::PlayersOnly() const {
  std::vector<std::shared_ptr<BasePlayer>> humans;
  for (const auto& member : allPlayers) {
    if (member != nullptr && !member->IsBot()) {
      humans.push_back(member);
    }
  }
  return humans;
}

// Includes bots, as this is the list handed to the application as the other players of the match.
std::vector<std::shared_ptr<BasePlayer>> MultiplayerLobby::OthersThanLocal() const {
  std::vector<std::shared_ptr<BasePlayer>> others;
  for (const auto& member : allPlayers) {
    if (member != nullptr && !IsLocal(*member)) {
      others.push_back(member);
    }
  }
  return others;
}

// The order matters: account and room are set first, then the events are connected, the roster is
// seeded, and only then are slots, previews, buttons and the bot timer worked out from it. Voice
// comes last, as it needs the room name and the user id.
void MultiplayerLobby::Awake() {
  NetworkingLobby& client = Lobby();
  const auto app = ContainerManager::Find<Application::ApplicationManager>();
  if (app != nullptr) {
    if (engine::Canvas* own = canvas.Get()) {
      own->SetWorldCamera(app->UICamera());
    }
  }
  playerAccount = client.LocalPlayer();
  room = std::make_shared<Multiplayer::NetworkingLobbyRoom>(client);
  const auto& realtimeRoom = client.RealtimeClient().CurrentRoom();
  const bool isPublic = realtimeRoom.has_value() && realtimeRoom->IsVisible;
  if (parts.nicknameText != nullptr && playerAccount != nullptr) {
    parts.nicknameText->SetRichText(false);
    parts.nicknameText->SetText(playerAccount->PlayerName());
  }
  if (parts.roomTypeText != nullptr) {
    // The category comes from the room's properties: an unknown one shows as typed, never as markup.
    parts.roomTypeText->SetText(
        engine::RichText::Escape(LocalizationManager::GetLocalizedString(client.GetRoomCategory())) + "<br>(" +
        LocalizationManager::GetLocalizedString(isPublic ? "MULTIPLAYER_ROOM_PUBLIC" : "MULTIPLAYER_ROOM_PRIVATE") +
        ")");
  }
  if (parts.roomNameText != nullptr) {
    // Typed by another player: shown as plain text, never as markup.
    parts.roomNameText->SetText(Multiplayer::RoomName::ForDisplay(client.GetRoomName()));
  }

  charactersPairViews = parts.slots;
  // Slots are used without a null check here, so the list given to SetParts must have no empty
  // entries; later access goes through slotRefs.
  for (Dancers::CharactersPairView* slot : charactersPairViews) {
    slotRefs.emplace_back(slot);
    slotConnections.Add(
        slot->OnCharacterClickedEvent.Connect([this, slot](Sexes sex) { OnCharacterClicked(*slot, sex); }));
  }
  lobbyConnections.Add(client.OnPhotonPlayerDataRefreshedEvent.Connect(
      [this](const std::shared_ptr<BasePlayer>& player, const Hashtable& changed) {
        OnPhotonPlayerDataRefreshed(player, changed);
      }));
  lobbyConnections.Add(client.OnRemotePlayerJoinedEvent.Connect(
      [this](const std::shared_ptr<BasePlayer>& player) { OnRemotePlayerJoined(player); }));
  lobbyConnections.Add(
      client.OnRemotePlayerLeftRoomEvent.Connect([this](const std::string& id) { OnRemotePlayerLeftRoom(id); }));
  lobbyConnections.Add(client.OnPhotonRoomPropertiesChangedEvent.Connect(
      [this](const Hashtable& changed) { OnRoomPropertiesChanged(changed); }));
  lobbyConnections.Add(client.OnMasterClientStartedDanceEvent.Connect(
      [this](const RemoteMatchData& match) { OnMasterClientStartedDance(match); }));

  lobbyChat.Enter(client.GetRoomCategory(), realtimeRoom.has_value() ? realtimeRoom->Name : std::string());

  // A dialog manager that is already set is kept; the container is asked only when there is none.
  if (dialogManager.Get() == nullptr) {
    if (const auto registered = ContainerManager::Find<DialogManager>()) {
      dialogManager = registered.get();
    }
  }
  engine::Ref<MultiplayerLobby> self(this);
  // Each listener holds a reference instead of a bare pointer, so a click that arrives after the
  // scene is gone does nothing.
  const auto wire = [self](engine::Button* button, auto handler) {
    if (button != nullptr) {
      button->OnClick().AddListener([self, handler] {
        if (MultiplayerLobby* scene = self.Get()) {
          handler(*scene);
        }
      });
    }
  };
  wire(backButton.Get(), [](MultiplayerLobby& scene) { scene.OnBackButtonClicked(); });
  wire(startButton.Get(), [](MultiplayerLobby& scene) { scene.OnStartButtonClicked(); });
  wire(rewardsButton.Get(), [](MultiplayerLobby&) { Multiplayer::MultiplayerDialogs::OpenRewards(); });
  wire(leaderboardButton.Get(), [](MultiplayerLobby&) { Multiplayer::MultiplayerDialogs::OpenLeaderboard(); });
  wire(friendsListButton.Get(), [](MultiplayerLobby&) { Multiplayer::MultiplayerDialogs::OpenFriendsList(); });
  if (engine::Toggle* toggle = readyToggle.Get()) {
    toggle->OnValueChanged().AddListener([self](bool isOn) {
      if (MultiplayerLobby* scene = self.Get()) {
        scene->Lobby().SetReadyInLobby(isOn);
      }
    });
  }

  for (const auto& member : client.GetAllPlayersInCurrentRoom()) {
    allPlayers.push_back(member);
  }
  // Bots fill up public rooms only; a private room waits for invited members.
  isBotsAllowed = isPublic;
  // The master has no ready toggle, as RefreshStartButton hides it, so its flag is set here.
  if (IsMaster()) {
    client.SetReadyInLobby(true);
  }
  if (realtimeRoom.has_value()) {
    // Change events report only later changes, so a member entering a room that already has bots
    // reads them from the current properties.
    if (const std::string* bots =
            realtimeRoom->CustomProperties.Get<std::string>(Key(NetworkParameters::MultiplayerBots))) {
      RoomPropertiesBots(*bots);
    }
  }
  for (const auto& member : allPlayers) {
    // Bots added just above already have a slot; without the SlotOf check they would be seated
    // twice.
    if (member != nullptr && !IsLocal(*member) && SlotOf(member->PlayerId()) == nullptr) {
      ShowNewPlayer(member, false);
    }
  }
  // Hides the slots beyond the roster: with 3 members and 5 slots, indices 3 and 4 go dark until
  // ShowNewPlayer needs them.
  for (std::size_t i = allPlayers.size(); i < charactersPairViews.size(); ++i) {
    charactersPairViews[i]->gameObject()->SetActive(false);
  }
  // The local member is seated after the others, and its dancer decides when the loading curtain
  // lifts.
  for (const auto& member : allPlayers) {
    if (member != nullptr && IsLocal(*member)) {
      ShowNewPlayer(member, true);
      break;
    }
  }

  if (Multiplayer::MultiplayerPlayerPreviewManager* strip = previews.Get()) {
    strip->SetRoom(room);
    if (const MultiplayerSettings* settings = client.MultiplayerSettings()) {
      strip->SetStickerSettings(
          {settings->StickersAddressables, settings->StickerScaleDuration, settings->StickerShowDuration});
    }
  }
  RefreshPreviews();
  CheckIfHasEnoughPlayers();
  RefreshStartButton();
  if (Multiplayer::VoiceChatConnector* connector = voice.Get()) {
    connector->SetRoom(realtimeRoom.has_value() ? realtimeRoom->Name : std::string(), MaxPlayersInRoom());
    // Room and user id must both be set before TryConnect.
    connector->SetUserId(playerAccount != nullptr ? playerAccount->PlayerId() : std::string());
    connector->TryConnect();
  }
}

// Undoes what Awake wired. Lobby, slot and picker handlers capture a bare this, so they must be
// disconnected before the object goes away, and the pending bot event is taken off the global
// timer.
void MultiplayerLobby::OnDestroy() {
  lobbyChat.Leave();
  lobbyConnections.DisconnectAll();
  slotConnections.DisconnectAll();
  pickerConnections.DisconnectAll();
  localAvatarConnection.Disconnect();
  if (loadingFallback != nullptr) {
    loadingFallback->Dispose();
    loadingFallback = nullptr;
  }
  for (engine::Button* button :
       {backButton.Get(), rewardsButton.Get(), leaderboardButton.Get(), startButton.Get(), friendsListButton.Get()}) {
    if (button != nullptr) {
      button->OnClick().RemoveAllListeners();
    }
  }
  if (engine::Toggle* toggle = readyToggle.Get()) {
    toggle->OnValueChanged().RemoveAllListeners();
  }
  GlobalTimer::RemoveEventByType(GlobalTimerEventType::BotJoinDelay);
}

// Compares ids without regard to case and skips free slots. Returns null for a member who is in
// the roster but found no slot.
Dancers::CharactersPairView* MultiplayerLobby::SlotOf(const std::string& playerId) const {
  for (const auto& ref : slotRefs) {
    Dancers::CharactersPairView* slot = ref.Get();
    if (slot != nullptr && slot->Player() != nullptr &&
        StringExtensions::EqualsIgnoreCase(slot->Player()->PlayerId(), playerId)) {
      return slot;
    }
  }
  return nullptr;
}

// Seats the member in the first slot with no player. Only the local member goes on past the plate:
// the loading view is hidden once its dancer is built, at once if there is none to build, or after
// a fixed delay at the latest.
void MultiplayerLobby::ShowNewPlayer(const std::shared_ptr<BasePlayer>& member, bool isLocal) {
  Dancers::CharactersPairView* slot = nullptr;
  for (const auto& ref : slotRefs) {
    if (Dancers::CharactersPairView* candidate = ref.Get(); candidate != nullptr && candidate->Player() == nullptr) {
      slot = candidate;
      break;
    }
  }
  if (slot == nullptr) {
    // The member stays in the roster without a slot.
    return;
  }
  slot->gameObject()->SetActive(true);
  slot->Show(member, member->GetCurrentCharacters());
  slot->SetIsReady(member->IsReadyForMultiplayerMatch);
  if (Multiplayer::LobbySlotPlate* plate = PlateOf(slot)) {
    // The lobby's plate stands within the slot; the dancer's own would run into the neighbours'.
    slot->SetNickNameVisible(false);
    plate->Show(member->PlayerName(), member->IsReadyForMultiplayerMatch);
  } else {
    slot->SetNickNameVisible(true);
  }
  if (!isLocal) {
    return;
  }
  const auto hideLoadingView = [] {
    if (const auto loading = ContainerManager::Find<Application::ISceneLoadingView>()) {
      loading->Hide();
    }
  };
  Dancers::PlayerAvatarCharacter* avatar = slot->MainAvatar();
  if (avatar == nullptr || member->GetCurrentCharacters().empty()) {
    // No dancer to wait for: the curtain goes at once.
    hideLoadingView();
    return;
  }
  localAvatarConnection = avatar->CharacterInitialized.Connect([this, hideLoadingView] {
    // One-shot: later rebuilds of the dancer must not touch the loading view again.
    localAvatarConnection.Disconnect();
    hideLoadingView();
  });
  // A dancer that is never built does not keep the curtain over the lobby.
  loadingFallback =
      platform::rx::MainThreadScheduler::Schedule(LOADING_FALLBACK_SECONDS, [hideLoadingView] { hideLoadingView(); });
}

bool MultiplayerLobby::IsRoomFilled() const { return static_cast<int>(allPlayers.size()) >= MaxPlayersInRoom(); }

// Schedules the next bot, on the master's client of a public room with space left. It is called
// again after every arrival of a bot and every departure, so the chain goes on until the room is
// full.
void MultiplayerLobby::CheckIfHasEnoughPlayers() {
  if (!isBotsAllowed || !IsMaster() || IsRoomFilled()) {
    return;
  }
  // The wait is in seconds and becomes whole milliseconds: 7.5 turns into 7500.
  const float wait = Lobby().GetRandomBotWaitTime();
  // The timer is global and can outlive this lobby; the watcher tells the callback whether it may
  // still use it.
  const auto watch = life.Watcher();
  // A pending bot event wins: at most one bot is on its way.
  GlobalTimer::RegisterEvent(GlobalTimerEventType::BotJoinDelay,
                             engine::Clock::UtcNow() + std::chrono::milliseconds(static_cast<int>(wait * 1000.0f)),
                             [this, watch] {
                               if (watch.Alive()) {
                                 OnBotWaitTimeExpired();
                               }
                             });
}

void MultiplayerLobby::OnBotWaitTimeExpired() {
  // A human may have taken the last place during the wait, so the room is checked again before a
  // bot is made.
  if (!IsRoomFilled()) {
    const MultiplayerSettings* settings = Lobby().MultiplayerSettings();
    const auto difficulty = settings != nullptr ? settings->BotDifficultyLevel : BotDifficultyLevel::Player;
    if (auto bot = MultiplayerBotFactory::CreateMultiplayerBot(difficulty)) {
      // A bot has no toggle to press, so it enters ready.
      bot->IsReadyForMultiplayerMatch = true;
      // Joins the roster first, because the player count, the bot list, the start button and the
      // previews are all derived from it.
      allPlayers.push_back(bot);
      ShowNewPlayer(bot, false);
      WritePlayersAmount();
      Lobby().RefreshBots(AllBots());
      RefreshStartButton();
      RefreshPreviews();
    } else {
      engine::Debug::LogWarning("MultiplayerLobby: no bot could be made; the room waits for players", this);
    }
  }
  // Also reached when no bot could be made, so the attempt is repeated after another wait.
  CheckIfHasEnoughPlayers();
}

// Bots count too: two humans and one bot are written as 3. Only the master writes, so clients do
// not overwrite each other.
void MultiplayerLobby::WritePlayersAmount() {
  if (IsMaster()) {
    Lobby().SetPlayersInRoomAmount(static_cast<int>(allPlayers.size()));
  }
}

// Shows the master the start button and everyone else the ready toggle. Start needs at least two
// in the roster, bots included; readiness is checked only on the click.
void MultiplayerLobby::RefreshStartButton() {
  const bool master = IsMaster();
  if (engine::Button* button = startButton.Get()) {
    button->gameObject()->SetActive(master);
    button->SetInteractable(master && allPlayers.size() > 1);
  }
  if (engine::Toggle* toggle = readyToggle.Get()) {
    toggle->gameObject()->SetActive(!master);
    toggle->SetInteractable(!master);
  }
}

void MultiplayerLobby::RefreshPreviews() {
  if (Multiplayer::MultiplayerPlayerPreviewManager* strip = previews.Get()) {
    strip->Show(allPlayers);
  }
}

void MultiplayerLobby::RoomPropertiesBots(const std::string& json) {
  // The master made the bots itself and already has them in its roster, so its own report is
  // ignored.
  if (IsMaster() || json.empty()) {
    return;
  }
  for (const auto& bot : MultiplayerBot::FromJson(json)) {
    // The property carries the whole list each time, so bots already in the roster are skipped.
    // Nothing is removed here.
    const bool known =
        std::any_of(allPlayers.begin(), allPlayers.end(), [&bot](const std::shared_ptr<BasePlayer>& member) {
          return member != nullptr && member->PlayerId() == bot->PlayerId();
        });
    if (!known) {
      allPlayers.push_back(bot);
      ShowNewPlayer(bot, false);
    }
  }
  RefreshPreviews();
}

void MultiplayerLobby::RoomPropertiesOpenModeSelection() { OpenModeSelection(); }

void MultiplayerLobby::RoomPropertiesQTEType(QTEType mode) {
  engine::Debug::Log("Selected mode: " + Common::EnumName(mode));
  // The picker takes the family only while it is open; otherwise the report is just logged.
  if (ModeSelectionPopup* picker = modeSelectionPopup.Get()) {
    picker->SelectMode(mode);
  }
}

void MultiplayerLobby::RoomPropertiesOpenSongSelection(QTEType mode) { OpenSongSelection(mode); }

void MultiplayerLobby::RoomPropertiesStageId(int stageId) {
  engine::Debug::Log("Selected song: " + std::to_string(stageId));
  if (SongSelectionPopup* picker = songSelectionPopup.Get()) {
    picker->SelectSong(stageId);
  }
}

void MultiplayerLobby::RoomPropertiesCloseDialogs() {
  engine::Debug::Log("Close all dialogs and open the door!");
  // Starting the selection closed the room to newcomers, so cancelling it opens the room again,
  // written once by the master.
  if (IsMaster()) {
    Lobby().RealtimeClient().SetRoomIsOpen(true);
  }
  CloseDialogs();
}

// The changed keys are handled in a fixed order, each only when present.
void MultiplayerLobby::OnRoomPropertiesChanged(const Hashtable& changed) {
  if (const std::string* bots = changed.Get<std::string>(Key(NetworkParameters::MultiplayerBots))) {
    RoomPropertiesBots(*bots);
  }
  if (changed.Contains(Key(NetworkParameters::OpenModeSelection))) {
    RoomPropertiesOpenModeSelection();
  }
  // Handled after the opening of the picker, so a change that carries both reaches a picker that
  // already exists.
  if (const std::int32_t* type = changed.Get<std::int32_t>(Key(NetworkParameters::DanceType))) {
    RoomPropertiesQTEType(static_cast<QTEType>(*type));
  }
  if (const std::int32_t* type = changed.Get<std::int32_t>(Key(NetworkParameters::OpenSongSelection))) {
    RoomPropertiesOpenSongSelection(static_cast<QTEType>(*type));
  }
  // Follows the opening of the song picker for the same reason.
  if (const std::int32_t* stage = changed.Get<std::int32_t>(Key(NetworkParameters::StageId))) {
    RoomPropertiesStageId(*stage);
  }
  // Comes last, so a change that also opens a picker still ends with all dialogs closed.
  if (changed.Contains(Key(NetworkParameters::CloseDialogs))) {
    RoomPropertiesCloseDialogs();
  }
}

void MultiplayerLobby::CloseDialogs() {
  // The picker handlers go first, so a picker being closed cannot push the room into its next
  // phase.
  pickerConnections.DisconnectAll();
  if (dialogManager.Get() != nullptr) {
    dialogManager->CloseAllOpenedDialogs();
  }
}

void MultiplayerLobby::OpenModeSelection() {
  CloseDialogs();
  if (dialogManager.Get() == nullptr) {
    return;
  }
  const MultiplayerRoomModel* category = Lobby().CurrentRoomModel();
  std::vector<QTEType> types;
  if (category != nullptr) {
    // A category without a list of its own offers all three families. With no category at all the
    // list stays empty and the picker has nothing to offer.
    types = category->AvailableQTETypes.value_or(
        std::vector<QTEType>{QTEType::Bubble, QTEType::Waterfall, QTEType::Reflect});
  }
  for (QTEType type : types) {
    engine::Debug::Log("Available QTE types: " + Common::EnumName(type));
  }
  ModeSelectionPopup* picker = dialogManager->OpenModeSelectionPopup(ModeSelectionModel{types, room});
  modeSelectionPopup = picker;
  if (picker != nullptr) {
    // The picker fires this only on the master's client. The next phase is written to the room,
    // and the song picker opens everywhere once that is reported.
    pickerConnections.Add(
        picker->OnModeFinallySelectedEvent.Connect([this](QTEType mode) { Lobby().SetOpenSongSelection(mode); }));
  }
}

void MultiplayerLobby::OpenSongSelection(QTEType mode) {
  CloseDialogs();
  const MultiplayerRoomModel* category = Lobby().CurrentRoomModel();
  std::vector<std::shared_ptr<GameLevel>> levels;
  if (category != nullptr) {
    for (const int id : category->GetAvailableLevelIdsOnlyByMode(mode)) {
      const auto level = LevelsDatabase::GetLevelById(id);
      // An id counts only if the database knows the level and its own family matches, so a stale
      // or misfiled id never reaches the picker.
      if (level != nullptr && level->QTEType == mode) {
        engine::Debug::Log("Available levels: " + std::to_string(id));
        levels.push_back(level);
      }
    }
  }
  // The previous picker is already closed at this point, so the member is back in the lobby with
  // no dialog open.
  if (levels.empty()) {
    engine::Debug::LogWarning("No available levels! Select another mode");
    return;
  }
  if (dialogManager.Get() == nullptr) {
    return;
  }
  SongSelectionPopup* picker = dialogManager->OpenSongSelectionPopup(SongSelectionModel{levels, room});
  songSelectionPopup = picker;
  if (picker != nullptr) {
    pickerConnections.Add(picker->OnSongFinallySelectedEvent.Connect([this](int levelId) { StartDanceById(levelId); }));
  }
}

// Starts the selection, not the dance: it checks that members are ready, closes the room and asks
// for the family picker. The dance begins only after the song is chosen.
void MultiplayerLobby::OnStartButtonClicked() {
  const auto& realtimeRoom = Lobby().RealtimeClient().CurrentRoom();
  if (!IsMaster() || !realtimeRoom.has_value()) {
    return;
  }
  // A member that said it is not ready holds the start; a member that said nothing does not.
  for (const auto& member : realtimeRoom->Players) {
    // With flags true, unset and true the start goes on; with true and false it stops here without
    // a message.
    if (const auto ready = ReadyValue(member.CustomProperties); ready.has_value() && !*ready) {
      return;
    }
  }
  // Closed before the picker opens, and the pending bot is dropped, so the roster does not grow
  // during the selection.
  Lobby().RealtimeClient().SetRoomIsOpen(false);
  GlobalTimer::RemoveEventByType(GlobalTimerEventType::BotJoinDelay);
  Lobby().SetOpenModeSelection();
}

// Runs when the song picker has finished. With local A, human B and bot C, the application gets B
// and C as the other players, while the match lists the ids of A and B.
void MultiplayerLobby::StartDanceById(int levelId) {
  if (const auto app = ContainerManager::Find<Application::ApplicationManager>()) {
    app->MultiplayerPlayers = OthersThanLocal();
  }
  if (playerAccount != nullptr) {
    playerAccount->ConsumeCurrentBuffs();
  }
  std::vector<std::string> ids;
  for (const auto& human : PlayersOnly()) {
    ids.push_back(human->PlayerId());
  }
  const MultiplayerSettings* settings = Lobby().MultiplayerSettings();
  Lobby().StartDance(levelId, ids, settings != nullptr ? settings->Scene : ApplicationScenes::ApplicationInstaller,
                     GameMode::Multiplayer);
}

// Each client asks the backend for its own match start and enters the dance only if accepted. A
// refusal brings up a warning that leads back to room selection; an error is only logged.
void MultiplayerLobby::OnMasterClientStartedDance(const RemoteMatchData& match) {
  const auto watch = life.Watcher();
  PlayFabCloudScriptManager::StartMultiplayerMatch(
      [this, watch, match](bool accepted) {
        // The answer may arrive after the lobby is gone, so this check must come before any member
        // is used.
        if (!watch.Alive()) {
          return;
        }
        if (!accepted) {
          if (dialogManager.Get() != nullptr) {
            engine::Ref<MultiplayerLobby> self(this);
            dialogManager->OpenWarningPopupView(
                LocalizationManager::GetLocalizedString("MULTIPLAYER_MATCH_COULDNT_START_TITLE"),
                LocalizationManager::GetLocalizedString("MULTIPLAYER_MATCH_COULDNT_START_MESSAGE"), true, true, [self] {
                  if (MultiplayerLobby* scene = self.Get()) {
                    scene->OnBackButtonClicked();
                  }
                });
          }
          return;
        }
        // The match is stored on the application before the scene changes, as this lobby and its
        // roster do not survive the change. The other players are worked out per client, since
        // each one leaves out itself.
        if (const auto app = ContainerManager::Find<Application::ApplicationManager>()) {
          app->MultiplayerPlayers = OthersThanLocal();
          app->StageId = match.StageId();
          app->SelectedStageId = match.StageId();
          app->DanceScene = match.DanceScene();
          app->CurrentGameMode = match.GameMode();
        }
        engine::Debug::Log("MultiplayerLobby: the match of level " + std::to_string(match.StageId()) +
                           " starts; loading " + Common::EnumName(ApplicationScenes::GameInstaller));
        // Loads GameInstaller whatever the match says; the match's own dance scene is only stored
        // for later.
        Leave(ApplicationScenes::GameInstaller);
      },
      [](const platform::playfab::PlayFabError& error) {
        // The backend layer may replay the call; the lobby stays in its phase meanwhile.
        engine::Debug::LogWarning("MultiplayerLobby: the match start was not answered: " + error.ErrorMessage);
      });
}

void MultiplayerLobby::OnBackButtonClicked() {
  // The room is left explicitly here, unlike on the way to the dance, where the member stays in
  // it.
  Lobby().LeaveRoom();
  Leave(ApplicationScenes::MultiplayerRoomSelection);
}

void MultiplayerLobby::Leave(ApplicationScenes scene) {
  // The dancers would stand in front of the loading curtain.
  leaving = true;
  // Called by hand to hide the stage now instead of at the end of the frame, before loading
  // begins.
  LateUpdate();
  Application::Services::ScenesLoader::LoadScene(scene, 0, true, false);
}

bool MultiplayerLobby::IsStageShown() const {
  const engine::GameObject* own = stage.Get();
  return own != nullptr && own->ActiveSelf();
}

// Finds the plate by the slot's index. With fewer plates than slots the surplus slots get null,
// and ShowNewPlayer falls back to the dancer's own nickname.
Multiplayer::LobbySlotPlate* MultiplayerLobby::PlateOf(const Dancers::CharactersPairView* slot) const {
  for (std::size_t i = 0; i < slotRefs.size() && i < plates.size(); ++i) {
    if (slot != nullptr && slotRefs[i].Get() == slot) {
      return plates[i].Get();
    }
  }
  return nullptr;
}

bool MultiplayerLobby::IsSlotShown(std::size_t index) const {
  if (!IsStageShown() || index >= slotRefs.size() || slotRefs[index].Get() == nullptr) {
    return false;
  }
  const engine::GameObject* stand = index < stands.size() ? stands[index].Get() : nullptr;
  // A slot without a stand counts as shown, because nothing can step away from it.
  return slotRefs[index]->gameObject()->ActiveInHierarchy() && (stand == nullptr || stand->ActiveSelf());
}

std::optional<engine::Rect> MultiplayerLobby::ExpandedChatBox() const {
  const auto chat = ContainerManager::Find<ChatView>();
  if (chat == nullptr || !chat->IsShown()) {
    return std::nullopt;
  }
  const engine::RectTransform* body = chat->Body();
  // A chat body that is inactive or folded to zero height covers nothing, so no dancer has to give
  // way.
  if (body == nullptr || !body->gameObject()->ActiveInHierarchy() || body->GetRect().height <= 0.0f) {
    return std::nullopt;
  }
  return ScreenBox(*body);
}

// Settles stage visibility each frame from the current state, so no dialog or chat code has to
// tell the lobby. The stage shows only while no dialog is open and the lobby is not being left;
// without a dialog manager none counts as open.
void MultiplayerLobby::LateUpdate() {
  engine::GameObject* own = stage.Get();
  if (own == nullptr) {
    return;
  }
  const bool shown = !leaving && (dialogManager.Get() == nullptr || dialogManager->CountOpenDialogs() == 0);
  if (own->ActiveSelf() != shown) {
    own->SetActive(shown);
  }
  // Dancers are drawn in front of every panel: the ones the open chat would stand under step away
  // while it is open, so the chat is read above the stage.
  const std::optional<engine::Rect> chatBox = shown ? ExpandedChatBox() : std::nullopt;
  for (std::size_t i = 0; i < stands.size() && i < slotRefs.size(); ++i) {
    engine::GameObject* stand = stands[i].Get();
    const Dancers::CharactersPairView* slot = slotRefs[i].Get();
    if (stand == nullptr || slot == nullptr) {
      continue;
    }
    const auto* frame = slot->gameObject()->GetComponent<engine::RectTransform>();
    // Measured on the slot's frame, not on the stand, so hiding the stand does not change the
    // result and make it flicker.
    const bool covered = chatBox.has_value() && frame != nullptr && ScreenBox(*frame).Overlaps(*chatBox);
    // Equal values mean the stand is in the wrong state: active while covered, or hidden while
    // clear. Otherwise SetActive is not called.
    if (stand->ActiveSelf() == covered) {
      stand->SetActive(!covered);
    }
  }
}

void MultiplayerLobby::OnRemotePlayerJoined(const std::shared_ptr<BasePlayer>& player) {
  if (player == nullptr) {
    return;
  }
  // Added before anything else, since the player count, previews and start button below all read
  // the roster.
  allPlayers.push_back(player);
  ShowNewPlayer(player, false);
  if (IsMaster()) {
    Lobby().RefreshBots(AllBots());
    WritePlayersAmount();
  }
  RefreshPreviews();
  RefreshStartButton();
}

void MultiplayerLobby::OnRemotePlayerLeftRoom(const std::string& playerId) {
  const auto found =
      std::find_if(allPlayers.begin(), allPlayers.end(), [&playerId](const std::shared_ptr<BasePlayer>& member) {
        return member != nullptr && member->PlayerId() == playerId;
      });
  if (found != allPlayers.end()) {
    // Looks up the slot while the member is still in the roster; a member without a slot is simply
    // removed.
    if (Dancers::CharactersPairView* slot = SlotOf(playerId)) {
      slot->Deinit();
      if (Multiplayer::LobbySlotPlate* plate = PlateOf(slot)) {
        plate->Clear();
      }
    }
    allPlayers.erase(found);
  }
  // Runs even for an unknown id. The one who left may have been the master, so the new master
  // needs its bot timer, start button and player count worked out afresh from the shortened
  // roster.
  CheckIfHasEnoughPlayers();
  RefreshStartButton();
  WritePlayersAmount();
  RefreshPreviews();
}

void MultiplayerLobby::OnPhotonPlayerDataRefreshed(const std::shared_ptr<BasePlayer>& player,
                                                   const Hashtable& changed) {
  if (player == nullptr) {
    return;
  }
  Dancers::CharactersPairView* slot = SlotOf(player->PlayerId());
  if (slot == nullptr) {
    return;
  }
  // Only the ready flag matters here. Other property changes leave slot and plate untouched, as
  // does a change for a member without a slot.
  if (const auto ready = ReadyValue(changed)) {
    slot->SetIsReady(*ready);
    if (Multiplayer::LobbySlotPlate* plate = PlateOf(slot)) {
      plate->SetReady(*ready);
    }
  }
}

// Opens the friend request for a clicked dancer. Bots are ruled out first, then the account is
// looked up in the current roster, so someone who has left in the meantime gets no request.
void MultiplayerLobby::OnCharacterClicked(Dancers::CharactersPairView& slot, Sexes sex) {
  const auto bound = slot.Player();
  if (bound == nullptr || bound->IsBot() || dialogManager.Get() == nullptr) {
    return;
  }
  const auto account = std::dynamic_pointer_cast<PlayerAccount>(bound);
  if (account == nullptr) {
    return;
  }
  for (const auto& human : PlayersOnly()) {
    const auto member = std::dynamic_pointer_cast<PlayerAccount>(human);
    if (member != nullptr && StringExtensions::EqualsIgnoreCase(member->PlayFabId(), account->PlayFabId())) {
      // A slot holds a pair of dancers, but only the one of the member's own sex stands for the
      // player; a click on the partner ends the search without a dialog.
      if (sex == member->Sex()) {
        dialogManager->StartFriendRequestFlow(member->PlayFabId(), member->PlayerName());
      }
      return;
    }
  }
}

} // namespace Marivel
