/*
 * Wraps the Photon realtime client for the game: one lobby object connects, finds or creates
 * rooms, publishes player and room properties, and turns Photon callbacks into its own events.
 * Connect leads through OnConnectedToMaster to OnJoinedLobby, where the player's data is published
 * before listeners are told. Match messages go out through SendEvent and come in through OnEvent,
 * which checks the sender first. Two handshakes, for loaded scenes and for finished dances,
 * collect player ids in lists and complete when nobody is missing; temporary watches take out
 * players who leave.
 */
#include "multiplayer/lobby/NetworkingLobby.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "engine/core/Check.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/random/Random.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/services/ScenesLoader.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/serialization/JsonSerializer.h"
#include "multiplayer/bots/MultiplayerBot.h"
#include "multiplayer/protocol/HashtableConverter.h"
#include "multiplayer/protocol/NetworkParameters.h"
#include "multiplayer/protocol/PlayerExtensions.h"
#include "platform/photon/realtime/ErrorCode.h"
#include "platform/photon/realtime/RealtimeClient.h"
#include "platform/photon/realtime/RealtimeHub.h"
#include "progression/account/PlayerAccount.h"

#include <algorithm>
#include <cctype>

namespace Marivel {
namespace {

namespace realtime = platform::photon::realtime;
using Common::Serialization::JsonFormat;
using Common::Serialization::JsonSerializer;

// The constant exists so that Register runs during static initialisation and StaticResets can
// clear the cached instance pointer. Inside the class's methods the name registered means the
// member, which hides this one.
const bool registered = engine::StaticResets::Register("NetworkingLobby", [] { NetworkingLobby::Reset(); });

std::string Flag(bool value) { return value ? "True" : "False"; }

// Sizes are compared first because this form of std::equal reads as many characters from b as a
// has. The casts are needed since std::tolower is undefined for negative char values. "AB1" equals
// "ab1"; "AB" and "AB1" differ.
bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// std::remove only shifts the kept entries forward and returns their new end; erase then cuts off
// the rest. Duplicates of the value go too, and a value that is absent leaves the list as it was.
void RemoveAll(std::vector<std::string>& list, const std::string& value) {
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

} // namespace

NetworkingLobby* NetworkingLobby::instance = nullptr;

// Tries the cached pointer, then a lobby already in the scene, and creates one last. The new
// object is marked to outlive scene changes, since EnterTheRoom loads another scene while the room
// is in use.
NetworkingLobby* NetworkingLobby::Instance() {
  if (instance) {
    return instance;
  }
  if (auto* found = engine::GameObject::FindObjectOfType<NetworkingLobby>()) {
    instance = found;
    return instance;
  }
  engine::GameObject* object = engine::GameObject::Create("NetworkingLobby (Singleton)");
  engine::GameObject::DontDestroyOnLoad(object);
  instance = object->AddComponent<NetworkingLobby>();
  return instance;
}

// Builds the SQL condition for Photon's matchmaking: the team's power lies in the room's range,
// ends included, and a seat is free. For power 500 and 4 players it reads, with the constants'
// texts in place of their names, MIN_POWER <= 500 AND MAX_POWER >= 500 AND CURRENT_PLAYERS < 4.
std::string NetworkingLobby::RandomRoomFilter(int teamPower, int maxPlayersInRoom) {
  const std::string power = std::to_string(teamPower);
  return std::string(MIN_POWER) + " <= " + power + " AND " + MAX_POWER + " >= " + power + " AND " + CURRENT_PLAYERS +
         " < " + std::to_string(maxPlayersInRoom);
}

void NetworkingLobby::Reset() { instance = nullptr; }

// --- Life cycle ---------------------------------------------------------------------------------

void NetworkingLobby::Awake() {
  // The first lobby to wake becomes the instance; a later one does not replace it.
  if (!instance) {
    instance = this;
  }
  dialogManager = Common::Container::ContainerManager::Find<DialogManager>();
}

void NetworkingLobby::OnEnable() { Register(); }
void NetworkingLobby::OnDisable() { Unregister(); }

// Unregister does nothing if OnDisable has already run it. The pointer is cleared only by the
// lobby it points to, so destroying a second lobby leaves the first one in use.
void NetworkingLobby::OnDestroy() {
  Unregister();
  if (instance == this) {
    instance = nullptr;
  }
}

// The flag keeps this target from being added twice to the same client. While the component is
// disabled nothing is added; the next OnEnable makes up for it.
void NetworkingLobby::Register() {
  if (registered || !IsActiveAndEnabled()) {
    return;
  }
  RealtimeClient().AddCallbackTarget(this);
  RealtimeClient().AddEventTarget(this);
  registered = true;
}

// Works on client directly, because RealtimeClient() would create a client merely to take a target
// off it.
void NetworkingLobby::Unregister() {
  if (!registered || !client) {
    return;
  }
  client->RemoveCallbackTarget(this);
  client->RemoveEventTarget(this);
  registered = false;
}

// The order matters: Unregister has to act on the old client before it is replaced, or that client
// would go on holding a pointer to this lobby. A null client is refused and the old one stays.
void NetworkingLobby::SetRealtimeClient(std::shared_ptr<realtime::RealtimeClient> newClient) {
  CHECK_OR_RETURN_VOID(newClient != nullptr);
  Unregister();
  client = std::move(newClient);
  Register();
}

// Creates the client on first use, so callers always get one. Const queries such as InRoom test
// the pointer instead and treat a missing client as being in no room.
realtime::RealtimeClient& NetworkingLobby::RealtimeClient() {
  if (!client) {
    client = std::make_shared<realtime::RealtimeClient>(realtime::RealtimeHub::Default());
    client->Settings().AppIdRealtime = "marivel-realtime";
    client->Settings().AppVersion = "1";
  }
  return *client;
}

void NetworkingLobby::SetLocalPlayer(std::shared_ptr<PlayerAccount> player) { localPlayer = std::move(player); }

// An account given to SetLocalPlayer wins over the application's. Callers must handle null, which
// is the result when there is neither.
std::shared_ptr<PlayerAccount> NetworkingLobby::LocalPlayer() const {
  if (localPlayer) {
    return localPlayer;
  }
  if (const auto application = Common::Container::ContainerManager::Find<Application::ApplicationManager>()) {
    return application->PlayerAccountAs<PlayerAccount>();
  }
  return nullptr;
}

// Looks the manager up again if Awake found none, which covers one that was registered later. The
// result can still be null.
std::shared_ptr<DialogManager> NetworkingLobby::Dialogs() const {
  return dialogManager ? dialogManager : Common::Container::ContainerManager::Find<DialogManager>();
}

// --- Settings -----------------------------------------------------------------------------------

void NetworkingLobby::SetMultiplayerSettings(Marivel::MultiplayerSettings value) {
  settings = std::move(value);
  engine::Debug::Log(settings->ToString());
}

// Points into the lobby's own copy, so a later SetMultiplayerSettings changes what a kept pointer
// shows; null until settings were given. CurrentRoomModel works the same way.
const Marivel::MultiplayerSettings* NetworkingLobby::MultiplayerSettings() const {
  return settings ? &*settings : nullptr;
}

void NetworkingLobby::SetCurrentRoomModel(MultiplayerRoomModel roomModel) { currentRoomModel = std::move(roomModel); }

const MultiplayerRoomModel* NetworkingLobby::CurrentRoomModel() const {
  return currentRoomModel ? &*currentRoomModel : nullptr;
}

// Before any settings were given, a default-constructed MultiplayerSettings supplies the bounds.
float NetworkingLobby::GetRandomBotWaitTime() const {
  const Marivel::MultiplayerSettings fallback;
  const Marivel::MultiplayerSettings& used = settings ? *settings : fallback;
  return engine::Random::Range(used.MinBotJoinTime, used.MaxBotJoinTime);
}

// --- Connection and rooms -----------------------------------------------------------------------

void NetworkingLobby::Connect() {
  const auto player = LocalPlayer();
  CHECK_OR_RETURN_VOID(player != nullptr);
  // The user id is part of what the client authenticates with, so it has to be set before
  // connecting.
  RealtimeClient().SetAuthUserId(player->PlayFabId());
  RealtimeClient().ConnectUsingSettings();
}

// Runs the callback once, at the next joining of the lobby. The listener must remove itself, but
// its id is known only after Add has returned; the shared token is filled then and read when the
// event fires. Subscribing comes before Connect so that the join cannot be missed.
void NetworkingLobby::ConnectWithCallback(std::function<void()> callback) {
  auto token = std::make_shared<int>(0);
  *token = OnJoinedLobbyEvent.Add([this, token, callback = std::move(callback)] {
    OnJoinedLobbyEvent.Remove(*token);
    if (callback) {
      callback();
    }
  });
  Connect();
}

// Publishes the account as Photon player properties, from which PlayerExtensions::ToBasePlayer
// builds a player on the receiving side. It runs on joining the lobby and again on joining a room.
// OwnPlayerId and SenderPlayerId read PlayerId back from these properties, so match events depend
// on this having run. Null characters and personnel entries are skipped.
void NetworkingLobby::RefreshPlayerData() {
  const auto player = LocalPlayer();
  CHECK_OR_RETURN_VOID(player != nullptr);
  std::vector<Social::SaveData::CharacterSaveData> characters;
  for (const auto& character : player->Characters) {
    if (character) {
      characters.push_back(character->ToSaveData());
    }
  }
  std::vector<PersonnelSaveData> personnel;
  for (const auto& member : player->Personnel) {
    if (member) {
      personnel.push_back(*member);
    }
  }
  Hashtable properties;
  properties.Set(Key(NetworkParameters::PlayerId), player->PlayerId());
  properties.Set(Key(NetworkParameters::PlayerName), player->PlayerName());
  // GetLevelOfRoomOwner reads "L" back as a 32-bit integer, so key and type must match there.
  // Without an experience model level and experience are both sent as 0.
  properties.Set("L", player->ExperienceModel ? player->ExperienceModel->Level : 0);
  properties.Set("E", player->ExperienceModel ? player->ExperienceModel->Experience : 0);
  properties.Set(Key(NetworkParameters::Sex), static_cast<std::int32_t>(player->Sex()));
  properties.Set(Key(NetworkParameters::PlayerCurrentCharacters),
                 JsonSerializer::Serialize(player->CurrentCharacters, JsonFormat::Compressed));
  properties.Set(Key(NetworkParameters::PlayerCharacters),
                 JsonSerializer::Serialize(characters, JsonFormat::Compressed));
  properties.Set(Key(NetworkParameters::Personnel), JsonSerializer::Serialize(personnel, JsonFormat::Compressed));
  properties.Set(Key(NetworkParameters::IsReadyForMultiplayerMatch), player->IsReadyForMultiplayerMatch);
  properties.Set(Key(NetworkParameters::PlayFabId), player->PlayFabId());
  RealtimeClient().SetLocalPlayerProperties(properties);
}

void NetworkingLobby::JoinRandomRoom(int /*minPower*/, int /*maxPower*/) {
  CHECK_OR_RETURN_VOID(settings.has_value());
  const auto player = LocalPlayer();
  CHECK_OR_RETURN_VOID(player != nullptr);
  const std::string filter = RandomRoomFilter(player->GetPowerOfCurrentCharacters(), settings->MaxPlayersInRoom);
  engine::Debug::Log(filter);
  realtime::OpJoinRandomRoomParams params;
  // Must be the same SQL lobby that CreateRoomByVisibility puts its rooms in, or the filter would
  // have none of them to search.
  params.Lobby = sqlLobby;
  params.ExpectedMaxPlayers = settings->MaxPlayersInRoom;
  params.Mode = realtime::MatchmakingMode::FillRoom;
  params.SqlLobbyFilter = filter;
  // A true result means only that the request went out; the outcome arrives later in OnJoinedRoom
  // or OnJoinRandomFailed.
  if (!RealtimeClient().JoinRandomRoom(params)) {
    engine::Debug::LogWarning("JoinRandomRoom: the realtime client is not ready");
  }
}

void NetworkingLobby::CreateRoomByVisibility(bool isVisible, const std::string& roomCategory,
                                             std::optional<std::string> roomName, int minPower, int maxPower) {
  CHECK_OR_RETURN_VOID(settings.has_value());
  realtime::RoomOptions options;
  options.CustomRoomProperties.Set(MIN_POWER, minPower);
  options.CustomRoomProperties.Set(MAX_POWER, maxPower);
  // The creator counts as the first player. SetPlayersInRoomAmount updates the number later, and
  // RandomRoomFilter compares it with the room size.
  options.CustomRoomProperties.Set(CURRENT_PLAYERS, 1);
  options.CustomRoomProperties.Set(ROOM_CATEGORY, roomCategory);
  // The given name travels as a property, while the Photon name is left to the server through the
  // nullopt passed to CreateRoom. JoinInvitedRoom needs that Photon name, not this one.
  options.CustomRoomProperties.Set(Key(NetworkParameters::RoomName),
                                   roomName ? realtime::PropertyValue(*roomName) : realtime::PropertyValue());
  options.IsVisible = isVisible;
  options.MaxPlayers = settings->MaxPlayersInRoom;
  // A Photon lobby filter sees only the properties listed here, so each one that RandomRoomFilter
  // uses must be in the list.
  options.CustomRoomPropertiesForLobby = {MIN_POWER, MAX_POWER, CURRENT_PLAYERS};
  if (!RealtimeClient().CreateRoom(std::nullopt, options, sqlLobby)) {
    engine::Debug::LogWarning("CreateRoom: the realtime client is not ready");
  }
}

// Goes straight to creating a room, and a visible one, so random matchmaking can offer it to
// others.
void NetworkingLobby::JoinOrCreateRoom(const std::string& roomCategory, std::optional<std::string> roomName,
                                       int minPower, int maxPower) {
  CreateRoomByVisibility(true, roomCategory, std::move(roomName), minPower, maxPower);
}

// An invisible room is left out of random matchmaking; it is entered by its Photon name, as
// JoinInvitedRoom does.
void NetworkingLobby::CreatePrivateRoom(const std::string& roomCategory, std::optional<std::string> roomName,
                                        int minPower, int maxPower) {
  CreateRoomByVisibility(false, roomCategory, std::move(roomName), minPower, maxPower);
}

void NetworkingLobby::EnterTheRoom(const std::string& roomName) {
  engine::Debug::Log("EnterTheRoom: " + roomName);
  if (const auto dialogs = Dialogs()) {
    dialogs->CloseAllOpenedDialogs();
  }
  // Remembered invites belong to one room. Starting empty here means that LeaveRoom expires only
  // those added since entering.
  invitedFriendsId.clear();
  Application::Services::ScenesLoader::LoadScene(Application::ApplicationScenes::MultiplayerLobby, 0, true, false);
}

// Keeps each id once, so LeaveRoom sends a single expiry per friend however often the friend was
// invited.
void NetworkingLobby::RememberInvitedFriend(const std::string& friendPlayFabId) {
  if (!Contains(invitedFriendsId, friendPlayFabId)) {
    invitedFriendsId.push_back(friendPlayFabId);
  }
}

// Expires the remembered invites, since they lead to a room the player is giving up. The list is
// then emptied, so a second call sends no expiry again.
void NetworkingLobby::LeaveRoom() {
  for (const auto& friendId : invitedFriendsId) {
    PlayFabCloudScriptManager::ExpireRoomInvite(friendId, nullptr, nullptr);
  }
  invitedFriendsId.clear();
  RealtimeClient().LeaveRoom();
}

void NetworkingLobby::LeaveLobby() { RealtimeClient().LeaveLobby(); }

// --- Properties ---------------------------------------------------------------------------------

void NetworkingLobby::SetRoomPropertiesMasterOnly(const Hashtable& properties) {
  // Outside a room, or on a client that is not the master, the call ends here without an error.
  // The setters below rely on this and do no check of their own.
  if (RealtimeClient().InRoom() && RealtimeClient().IsMasterClient()) {
    RealtimeClient().SetRoomProperties(properties);
  }
}

void NetworkingLobby::SetPlayersInRoomAmount(int amount) { SetRoomPropertiesMasterOnly({{CURRENT_PLAYERS, amount}}); }

void NetworkingLobby::SetDanceType(QTEType danceType) {
  SetRoomPropertiesMasterOnly({{Key(NetworkParameters::DanceType), static_cast<std::int32_t>(danceType)}});
}

void NetworkingLobby::SetDanceLevel(int levelId) {
  SetRoomPropertiesMasterOnly({{Key(NetworkParameters::StageId), levelId}});
}

void NetworkingLobby::SetOpenModeSelection() {
  SetRoomPropertiesMasterOnly({{Key(NetworkParameters::OpenModeSelection), true}});
}

void NetworkingLobby::SetOpenSongSelection(QTEType danceType) {
  SetRoomPropertiesMasterOnly({{Key(NetworkParameters::OpenSongSelection), static_cast<std::int32_t>(danceType)}});
}

void NetworkingLobby::SetCloseDialogs() { SetRoomPropertiesMasterOnly({{Key(NetworkParameters::CloseDialogs), true}}); }

// The ban goes into the player's own properties, not the room's, so a member needs no master role
// to set it.
void NetworkingLobby::SetSongBan(int levelId) {
  RealtimeClient().SetLocalPlayerProperties({{Key(NetworkParameters::BannedSong), levelId}});
}

void NetworkingLobby::RefreshBots(const std::vector<std::shared_ptr<MultiplayerBot>>& bots) {
  CHECK_OR_RETURN_VOID(RealtimeClient().InRoom());
  const std::string json = MultiplayerBot::ToJson(bots);
  engine::Debug::Log("RefreshBots: ");
  engine::Debug::Log("botsJsonString: " + json);
  // All bots travel in one JSON string, so each call replaces the earlier list as a whole; a
  // caller must pass the bots that stay as well as the new ones.
  RealtimeClient().SetRoomProperties({{Key(NetworkParameters::MultiplayerBots), json}});
}

// The account gets the flag too. Otherwise the next RefreshPlayerData would take the old value
// from the account and publish it over this one.
void NetworkingLobby::SetReadyInLobby(bool isReady) {
  if (const auto player = LocalPlayer()) {
    player->IsReadyForMultiplayerMatch = isReady;
  }
  RealtimeClient().SetLocalPlayerProperties({{Key(NetworkParameters::IsReadyForMultiplayerMatch), isReady}});
}

// --- Room facts ---------------------------------------------------------------------------------

bool NetworkingLobby::InRoom() const { return client && client->InRoom(); }
bool NetworkingLobby::IsMasterClient() const { return client && client->IsMasterClient(); }

std::string NetworkingLobby::GetRoomCategory() const {
  if (!InRoom()) {
    return "";
  }
  const auto* category = client->CurrentRoom()->CustomProperties.Get<std::string>(ROOM_CATEGORY);
  return category ? *category : "";
}

// Being in no room, having no name property and having an empty name all give DEFAULT_ROOM_NAME,
// so the result can be shown as it is.
std::string NetworkingLobby::GetRoomName() const {
  if (!InRoom()) {
    return DEFAULT_ROOM_NAME;
  }
  const auto* name = client->CurrentRoom()->CustomProperties.Get<std::string>(Key(NetworkParameters::RoomName));
  return name && !name->empty() ? *name : DEFAULT_ROOM_NAME;
}

// Gives -1 in three cases: no room, no master among the members, or a master without an "L"
// property. The last one returns before the error is logged.
int NetworkingLobby::GetLevelOfRoomOwner() const {
  if (InRoom()) {
    for (const auto& member : client->CurrentRoom()->Players) {
      if (member.IsMasterClient) {
        const auto* level = member.CustomProperties.Get<std::int32_t>("L");
        return level ? *level : -1;
      }
    }
  }
  engine::Debug::LogError("[Photon] Master client for the current room was not found");
  return -1;
}

// Members whose properties do not yield a player are left out, so the result can be shorter than
// the room's list. TryFinishGame waits only for the players returned here.
std::vector<std::shared_ptr<PlayerAccount>> NetworkingLobby::GetAllPlayersInCurrentRoom() const {
  std::vector<std::shared_ptr<PlayerAccount>> players;
  if (!InRoom()) {
    return players;
  }
  for (const auto& member : client->CurrentRoom()->Players) {
    if (auto player = PlayerExtensions::ToBasePlayer(member)) {
      players.push_back(std::move(player));
    }
  }
  return players;
}

// --- Realtime callbacks -------------------------------------------------------------------------

void NetworkingLobby::OnConnectedToMaster() {
  engine::Debug::Log("Connected photon region: " + RealtimeClient().CloudRegion());
  // ConnectWithCallback and its listeners wait for OnJoinedLobby, so the connection is of no use
  // to them until this join has gone through.
  RealtimeClient().JoinLobby(sqlLobby);
}

void NetworkingLobby::OnDisconnected(realtime::DisconnectCause cause) {
  engine::Debug::LogWarning(std::string("[Photon] Disconnected: ") + realtime::DisconnectCauseName(cause));
}

void NetworkingLobby::OnJoinedLobby() {
  // The properties are set before the event fires, because a listener may go on to join a room
  // right away, as an accepted invite does.
  RefreshPlayerData();
  engine::Debug::Log("UserId: " + RealtimeClient().UserId());
  OnJoinedLobbyEvent.Invoke();
}

void NetworkingLobby::OnCreateRoomFailed(std::int16_t returnCode, const std::string& message) {
  OnCreateRoomFailedEvent.Invoke(returnCode, message);
}

// The event comes last, so its listeners find currentRoomModel already chosen. Only a member who
// is not the master derives it from the room's category; for the master it stays as
// SetCurrentRoomModel left it.
void NetworkingLobby::OnJoinedRoom() {
  engine::Debug::Log("OnJoinedRoom");
  RefreshPlayerData();
  const std::string description = RealtimeClient().CurrentRoom() ? RealtimeClient().CurrentRoom()->ToString() : "";
  EnterTheRoom(description);
  if (!RealtimeClient().IsMasterClient() && settings) {
    const std::string category = GetRoomCategory();
    // A category missing from the settings falls back to the first configured room. With no rooms
    // configured, the earlier model is kept.
    if (const auto* room = settings->FindRoom(category)) {
      currentRoomModel = *room;
    } else if (!settings->Rooms.empty()) {
      engine::Debug::LogWarning("The room's category \"" + category + "\" is not configured, using \"" +
                                settings->Rooms.front().RoomName + "\"");
      currentRoomModel = settings->Rooms.front();
    }
  }
  OnLocalPlayerJoinedEvent.Invoke(description);
}

// Photon calls this, and so does JoinInvitedRoom when its request could not be sent. The invite's
// listener is removed after the event has reached it, so it handles one failure and no later one.
void NetworkingLobby::OnJoinRoomFailed(std::int16_t returnCode, const std::string& message) {
  engine::Debug::Log("OnJoinRoomFailed: " + std::to_string(returnCode) + " " + message);
  OnLocalPlayerFailedToJoinRoomEvent.Invoke(returnCode, message);
  if (joinByNameFailedSubscription != 0) {
    OnLocalPlayerFailedToJoinRoomEvent.Remove(joinByNameFailedSubscription);
    joinByNameFailedSubscription = 0;
  }
}

void NetworkingLobby::OnJoinRandomFailed(std::int16_t returnCode, const std::string& message) {
  engine::Debug::LogWarning("OnJoinRandomFailed: " + std::to_string(returnCode) + " " + message);
  // Only the no-match code raises the event; other failures end with the log entry, so a listener
  // can take the event to mean that no fitting room exists.
  if (returnCode == NO_MATCH_FOUND_CODE) {
    OnNoMatchFoundEvent.Invoke();
  }
}

void NetworkingLobby::OnLeftRoom() {
  // A watch left over from this room would react to players leaving the next one, so both kinds
  // are dropped here.
  StopLoadingWatch();
  StopFinishingWatch();
}

void NetworkingLobby::OnPlayerEnteredRoom(const realtime::Player& newPlayer) {
  std::shared_ptr<BasePlayer> player = PlayerExtensions::ToBasePlayer(newPlayer);
  if (!player) {
    engine::Debug::LogWarning("[Photon] A member without its player data entered: " + newPlayer.ToString());
    return;
  }
  OnRemotePlayerJoinedEvent.Invoke(player);
}

void NetworkingLobby::OnPlayerLeftRoom(const realtime::Player& otherPlayer) {
  if (!OnRemotePlayerLeftRoomEvent.HasSubscribers()) {
    return;
  }
  // The id comes from the properties the leaving player still carries. Without one, listeners get
  // an empty string.
  const auto* playerId = otherPlayer.CustomProperties.Get<std::string>(Key(NetworkParameters::PlayerId));
  OnRemotePlayerLeftRoomEvent.Invoke(playerId ? *playerId : std::string());
}

void NetworkingLobby::OnRoomPropertiesUpdate(const Hashtable& propertiesThatChanged) {
  OnPhotonRoomPropertiesChangedEvent.Invoke(propertiesThatChanged);
}

void NetworkingLobby::OnPlayerPropertiesUpdate(const realtime::Player& targetPlayer, const Hashtable& changedProps) {
  if (!OnPhotonPlayerDataRefreshedEvent.HasSubscribers()) {
    return;
  }
  // Works on a copy, so that the local player's entry can take the properties held by the client
  // itself in place of those in the argument.
  realtime::Player member = targetPlayer;
  if (member.IsLocal) {
    member.CustomProperties = RealtimeClient().LocalPlayer().CustomProperties;
  }
  std::shared_ptr<BasePlayer> player = PlayerExtensions::ToBasePlayer(member);
  if (player) {
    OnPhotonPlayerDataRefreshedEvent.Invoke(player, changedProps);
  }
}

void NetworkingLobby::OnFriendListUpdate(const std::vector<FriendInfo>& friendList) {
  OnFriendListUpdateEvent.Invoke(friendList);
}

// --- Invites ------------------------------------------------------------------------------------

void NetworkingLobby::AcceptRoomInvite(const std::string& inviteSenderId, const std::string& roomId) {
  // connectedViaInvite records whether the connection is opened just for this invite.
  // ShowErrorAndDisconnect closes only such a connection and leaves one that was there before.
  if (RealtimeClient().IsConnectedAndReady()) {
    connectedViaInvite = false;
    FriendLookup(inviteSenderId, roomId);
    return;
  }
  connectedViaInvite = true;
  ConnectWithCallback([this, inviteSenderId, roomId] { FriendLookup(inviteSenderId, roomId); });
}

// Accepting a second invite while the first answer is pending replaces it: the old listener goes,
// and only the latest sender is waited for. An id of 0 stands for no subscription. The listener is
// added before the request so that the answer finds it.
void NetworkingLobby::FriendLookup(const std::string& inviteSenderId, const std::string& roomId) {
  if (friendListSubscription != 0) {
    OnFriendListUpdateEvent.Remove(friendListSubscription);
  }
  friendListSubscription =
      OnFriendListUpdateEvent.Add([this, inviteSenderId, roomId](const std::vector<FriendInfo>& friendList) {
        JoinInvitedRoom(friendList, inviteSenderId, roomId);
      });
  if (!RealtimeClient().FindFriends({inviteSenderId})) {
    // No answer would ever come: end the acceptance as a lookup that found nobody.
    engine::Debug::LogError("[Photon] The friend lookup was refused");
    JoinInvitedRoom({}, inviteSenderId, roomId);
  }
}

void NetworkingLobby::JoinInvitedRoom(const std::vector<FriendInfo>& friendList, const std::string& inviteSenderId,
                                      const std::string& roomId) {
  OnFriendListUpdateEvent.Remove(friendListSubscription);
  friendListSubscription = 0;
  // The tests run left to right, so front() is reached only for a list with an entry. One id was
  // asked for, so just the first entry is looked at.
  if (friendList.empty() || friendList.front().UserId.empty() || friendList.front().UserId != inviteSenderId) {
    ShowErrorAndDisconnect("Friend with current name was not founded");
    return;
  }
  const FriendInfo& info = friendList.front();
  engine::Debug::LogWarning("Friend is " + info.UserId + " and he is in room (" + Flag(info.IsInRoom) + ") with name " +
                            info.Room + " and online " + Flag(info.IsOnline) + "!");
  if (!info.IsOnline) {
    ShowErrorAndDisconnect("Friend is not online");
    return;
  }
  // The friend may have moved since sending the invite. If it names room R1 and the friend is now
  // in R2, the player is not taken to R2 but gets the message at the end.
  if (info.IsInRoom && info.Room == roomId) {
    if (joinByNameFailedSubscription != 0) {
      OnLocalPlayerFailedToJoinRoomEvent.Remove(joinByNameFailedSubscription);
    }
    joinByNameFailedSubscription = OnLocalPlayerFailedToJoinRoomEvent.Add(
        [this](std::int16_t code, const std::string& message) { OnJoinRoomByNameFailed(code, message); });
    // A request that was not sent brings no callback, so the failure is reported by hand. It
    // reaches OnJoinRoomByNameFailed through the listener just added, and that listener is removed
    // afterwards.
    if (!RealtimeClient().JoinRoom(roomId)) {
      OnJoinRoomFailed(realtime::ErrorCode::OperationNotAllowedInCurrentState, "The client is not ready to join");
    }
    return;
  }
  ShowErrorAndDisconnect("Friend already have left the room");
}

void NetworkingLobby::OnJoinRoomByNameFailed(std::int16_t code, const std::string& message) {
  ShowErrorAndDisconnect("Failed to join room. Return code " + std::to_string(code) + ", reason: " + message);
}

// The failures found in JoinInvitedRoom and OnJoinRoomByNameFailed end here. Without a dialog
// manager the message goes to the log, and the disconnect below is still done.
void NetworkingLobby::ShowErrorAndDisconnect(const std::string& message) {
  if (const auto dialogs = Dialogs()) {
    dialogs->OpenWarningPopupView("Error", message, true, true);
  } else {
    engine::Debug::LogError("Error: " + message);
  }
  if (connectedViaInvite && RealtimeClient().IsConnectedAndReady()) {
    LeaveLobby();
    RealtimeClient().Disconnect();
  }
}

// --- Match events -------------------------------------------------------------------------------

bool NetworkingLobby::SendEvent(std::uint8_t code, const Hashtable& content, bool toAll) {
  realtime::RaiseEventOptions options;
  // With All, Photon sends the event back to its sender too. The match start and both handshakes
  // rely on this: the local player goes through OnEvent like the others and is counted there.
  options.Receivers = toAll ? realtime::ReceiverGroup::All : realtime::ReceiverGroup::Others;
  return RealtimeClient().RaiseEvent(code, content, options, realtime::SendOptions::SendReliable);
}

void NetworkingLobby::SendEventOrFail(std::uint8_t code, const Hashtable& content, bool toAll) {
  if (!SendEvent(code, content, toAll)) {
    EventFailedEvent.Invoke();
  }
}

// Empty until RefreshPlayerData has published the id. An event sent before that does not pass
// PayloadFromSender, as the receiver has no id to compare it with.
std::string NetworkingLobby::OwnPlayerId() const {
  if (!client) {
    return "";
  }
  const platform::photon::realtime::Player local = client->LocalPlayer();
  const auto* id = local.CustomProperties.Get<std::string>(Key(NetworkParameters::PlayerId));
  return id ? *id : "";
}

void NetworkingLobby::StartDance(int stageId, std::vector<std::string> playersIds,
                                 Application::ApplicationScenes danceScene, GameMode gameMode) {
  // Has to be copied before playersIds is moved into the message. TryStartMultiplayerMatch waits
  // for these ids.
  selectedPlayersIds = playersIds;
  SendEvent(ON_DANCE_STARTED_EVENT,
            RemoteMatchData(stageId, std::move(playersIds), danceScene, gameMode).ToNetworkHashtable(), true);
}

void NetworkingLobby::SendBattleStats(const RemoteBattleStats& stats) {
  SendEventOrFail(ON_BATTLE_STATS_CHANGED_EVENT, stats.ToNetworkHashtable(), false);
}

void NetworkingLobby::SendHasMissedStats(const RemoteMissedStats& stats) {
  SendEventOrFail(ON_PLAYER_HASMISSED_REFRESHED_EVENT, stats.ToNetworkHashtable(), false);
}

// The watch begins once the event is out; from then on a selected player who leaves no longer
// holds up the start. If sending fails there is no watch, and listeners of EventFailedEvent are
// told instead.
void NetworkingLobby::SendGameSceneLoaded() {
  if (SendEvent(ON_PLAYER_LOADED_GAME_SCENE, {{Key(NetworkParameters::PlayerId), OwnPlayerId()}}, true)) {
    StartLoadingWatch();
  } else {
    EventFailedEvent.Invoke();
  }
}

void NetworkingLobby::SendFinishedDancing() {
  if (SendEvent(ON_PLAYER_FINISHED_DANCING, {{Key(NetworkParameters::PlayerId), OwnPlayerId()}}, true)) {
    StartFinishingWatch();
  } else {
    EventFailedEvent.Invoke();
  }
}

void NetworkingLobby::SendSticker(const RemoteStickerData& sticker) {
  SendEventOrFail(ON_PLAYER_SEND_STICKER_EVENT, sticker.ToNetworkHashtable(), false);
}

void NetworkingLobby::EventFailed() { EventFailedEvent.Invoke(); }

// Finds the player id through Photon's actor number and the room's member list, independent of
// what the message says. There is no value outside a room, for an actor no longer in it, or for a
// member without a PlayerId.
std::optional<std::string> NetworkingLobby::SenderPlayerId(int actorNumber) const {
  if (!InRoom()) {
    return std::nullopt;
  }
  const auto member = client->CurrentRoom()->GetPlayer(actorNumber);
  if (!member) {
    return std::nullopt;
  }
  const Hashtable properties = member->IsLocal ? client->LocalPlayer().CustomProperties : member->CustomProperties;
  const auto* id = properties.Get<std::string>(Key(NetworkParameters::PlayerId));
  return id ? std::optional<std::string>(*id) : std::nullopt;
}

// Keeps one member from speaking for another: an event sent by actor 2 that carries the PlayerId
// of actor 3 is turned down. Both ids must exist, so two missing ones do not count as equal.
bool NetworkingLobby::PayloadFromSender(const Hashtable& payload, int actorNumber) const {
  const auto* claimed = payload.Get<std::string>(Key(NetworkParameters::PlayerId));
  const auto sender = SenderPlayerId(actorNumber);
  return claimed && sender && *claimed == *sender;
}

void NetworkingLobby::OnEvent(const realtime::EventData& photonEvent) {
  const std::uint8_t code = photonEvent.Code;
  // The callback also gets events that are not match messages. A new match code must lie between
  // these two constants, or it is dropped here.
  if (code < ON_DANCE_STARTED_EVENT || code > ON_PLAYER_SEND_STICKER_EVENT) {
    return;
  }
  if (!photonEvent.CustomData) {
    return;
  }
  const Hashtable& payload = *photonEvent.CustomData;
  // The match start is built from stage, dancers, scene and mode and names no sender, so it is
  // checked by role. The other codes must carry their sender's PlayerId.
  if (code == ON_DANCE_STARTED_EVENT) {
    // Only the room's master starts a match.
    const auto sender = InRoom() ? client->CurrentRoom()->GetPlayer(photonEvent.Sender) : std::nullopt;
    if (!sender || !sender->IsMasterClient) {
      engine::Debug::LogWarning("[Photon] Dropped a match start from #" + std::to_string(photonEvent.Sender) +
                                ", who is not the master client");
      return;
    }
  } else if (!PayloadFromSender(payload, photonEvent.Sender)) {
    engine::Debug::LogWarning("[Photon] Dropped event " + std::to_string(code) + " from #" +
                              std::to_string(photonEvent.Sender) + ": its PlayerId is not the sender's");
    return;
  }

  switch (code) {
  case ON_DANCE_STARTED_EVENT: {
    // Dialogs close on each client that gets here, even if its player turns out not to be chosen.
    if (const auto dialogs = Dialogs()) {
      dialogs->CloseAllOpenedDialogs();
    }
    const auto match = HashtableConverter::ToRemoteMatchData(payload);
    if (!match) {
      return;
    }
    const auto player = LocalPlayer();
    const bool chosen = player && Contains(match->DancersIds(), player->PlayerId());
    engine::Debug::Log("isChosenForMatch: " + Flag(chosen));
    // The master arrives here as well, since StartDance sends to all, and so starts by the same
    // event as the other dancers. A player not chosen keeps the old id list and hears nothing.
    if (chosen) {
      selectedPlayersIds = match->DancersIds();
      OnMasterClientStartedDanceEvent.Invoke(*match);
    }
    break;
  }
  case ON_BATTLE_STATS_CHANGED_EVENT:
    if (OnRemotePlayerBattleDataRefreshedEvent.HasSubscribers()) {
      if (const auto stats = HashtableConverter::ToRemoteBattleStats(payload)) {
        OnRemotePlayerBattleDataRefreshedEvent.Invoke(*stats);
      }
    }
    break;
  case ON_PLAYER_HASMISSED_REFRESHED_EVENT:
    if (OnRemotePlayerHasMissedRefreshedEvent.HasSubscribers()) {
      if (const auto stats = HashtableConverter::ToRemoteMissedData(payload)) {
        OnRemotePlayerHasMissedRefreshedEvent.Invoke(*stats);
      }
    }
    break;
  case ON_PLAYER_LOADED_GAME_SCENE: {
    // Needs no null test, because PayloadFromSender has already required PlayerId to be present as
    // a string. The finished event below relies on the same check.
    const std::string playerId = *payload.Get<std::string>(Key(NetworkParameters::PlayerId));
    // A repeated event adds no second entry but still runs the check, which may pass now if it
    // could not before.
    if (!Contains(sceneLoadedPlayers, playerId)) {
      sceneLoadedPlayers.push_back(playerId);
    }
    TryStartMultiplayerMatch();
    break;
  }
  case ON_PLAYER_FINISHED_DANCING: {
    const std::string playerId = *payload.Get<std::string>(Key(NetworkParameters::PlayerId));
    if (!Contains(finishedDancingPlayers, playerId)) {
      finishedDancingPlayers.push_back(playerId);
    }
    TryFinishGame();
    break;
  }
  case ON_PLAYER_SEND_STICKER_EVENT: {
    const auto* playerId = payload.Get<std::string>(Key(NetworkParameters::PlayerId));
    const auto* sticker = payload.Get<std::string>(Key(NetworkParameters::StickerAddressable));
    if (playerId && sticker) {
      OnRemotePlayerSendStickerEvent.Invoke(*playerId, *sticker);
    }
    break;
  }
  default: break;
  }
}

// --- Handshakes ---------------------------------------------------------------------------------

void NetworkingLobby::TryStartMultiplayerMatch() {
  // Passes when each selected id has a loaded one, upper and lower case being equal. With A, B and
  // C selected and A and B loaded it fails; if C then leaves, the watch takes C out and the next
  // try passes.
  const bool allLoaded = std::all_of(selectedPlayersIds.begin(), selectedPlayersIds.end(), [&](const std::string& id) {
    return std::any_of(sceneLoadedPlayers.begin(), sceneLoadedPlayers.end(),
                       [&](const std::string& loaded) { return EqualsIgnoringCase(id, loaded); });
  });
  engine::Debug::Log("OnAllPlayersLoadedGameSceneEvent");
  // Without a subscriber the loaded ids are kept, so a later event can still complete the start.
  // With one, list and watches are cleared before the event, so whatever a listener sets up for
  // the next round is not wiped.
  if (allLoaded && OnAllPlayersLoadedGameSceneEvent.HasSubscribers()) {
    sceneLoadedPlayers.clear();
    StopLoadingWatch();
    OnAllPlayersLoadedGameSceneEvent.Invoke();
  }
}

void NetworkingLobby::TryFinishGame() {
  if (!InRoom()) {
    return;
  }
  // Asks for the members present now, not for the players selected at the start. With A and B
  // finished and C still dancing it returns; once the room no longer lists C, it goes on.
  for (const auto& member : GetAllPlayersInCurrentRoom()) {
    if (!Contains(finishedDancingPlayers, member->PlayerId())) {
      return;
    }
  }
  // As at the start of the match, the collected ids stay until someone listens, and are cleared
  // before the event is raised.
  if (!OnAllPlayersFinishedDancingEvent.HasSubscribers()) {
    return;
  }
  finishedDancingPlayers.clear();
  StopFinishingWatch();
  OnAllPlayersFinishedDancingEvent.Invoke();
}

// The ids are kept in a list because SendGameSceneLoaded can run more than once before the
// handshake ends, and each run adds a listener.
void NetworkingLobby::StartLoadingWatch() {
  loadingWatches.push_back(OnRemotePlayerLeftRoomEvent.Add(
      [this](const std::string& playerId) { RemotePlayerLeftRoomWhileLoadingGame(playerId); }));
}

// Can run from inside OnRemotePlayerLeftRoomEvent, when a departure completes the handshake, so
// that event has to allow Remove during Invoke. The same holds for StopFinishingWatch.
void NetworkingLobby::StopLoadingWatch() {
  for (const int id : loadingWatches) {
    OnRemotePlayerLeftRoomEvent.Remove(id);
  }
  loadingWatches.clear();
}

void NetworkingLobby::StartFinishingWatch() {
  finishingWatches.push_back(OnRemotePlayerLeftRoomEvent.Add(
      [this](const std::string& playerId) { RemotePlayerLeftRoomWhileFinishingGame(playerId); }));
}

void NetworkingLobby::StopFinishingWatch() {
  for (const int id : finishingWatches) {
    OnRemotePlayerLeftRoomEvent.Remove(id);
  }
  finishingWatches.clear();
}

// Both lists are changed before the check: the selected ids so that nobody waits for the player,
// the loaded ids so that no old entry stays for a later match.
void NetworkingLobby::RemotePlayerLeftRoomWhileLoadingGame(const std::string& playerId) {
  RemoveAll(selectedPlayersIds, playerId);
  RemoveAll(sceneLoadedPlayers, playerId);
  TryStartMultiplayerMatch();
}

// There is no list of expected players to shorten, as TryFinishGame asks the room itself. Removing
// the id keeps a player who comes back from counting as finished already.
void NetworkingLobby::RemotePlayerLeftRoomWhileFinishingGame(const std::string& playerId) {
  RemoveAll(finishedDancingPlayers, playerId);
  TryFinishGame();
}

} // namespace Marivel
