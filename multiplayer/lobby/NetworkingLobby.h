/*
 * Ties Photon's callback interfaces to typed events that the game's screens can subscribe to.
 * Requests such as Connect or JoinRandomRoom return nothing, so their outcome comes later: the
 * client calls one of the overridden callbacks, and listeners are told through the public
 * Common::Event members. Inside a room, state travels in two ways, as room and player properties
 * and as numbered match events whose contents are the Remote payload types. Three lists of player
 * ids hold the progress of a match: who was selected, who has loaded the scene and who has
 * finished.
 */
#pragma once

#include "engine/core/Component.h"
#include "foundation/application/ApplicationScenes.h"
#include "foundation/common/Event.h"
#include "foundation/tables/GameMode.h"
#include "foundation/tables/QTEType.h"
#include "multiplayer/protocol/RemoteBattleStats.h"
#include "multiplayer/protocol/RemoteMatchData.h"
#include "multiplayer/protocol/RemoteMissedStats.h"
#include "multiplayer/protocol/RemoteStickerData.h"
#include "multiplayer/settings/MultiplayerRoomModel.h"
#include "multiplayer/settings/MultiplayerSettings.h"
#include "platform/photon/realtime/FriendInfo.h"
#include "platform/photon/realtime/Hashtable.h"
#include "platform/photon/realtime/IOnEventCallback.h"
#include "platform/photon/realtime/IRealtimeCallbacks.h"
#include "platform/photon/realtime/TypedLobby.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::photon::realtime {
// A declaration is enough here because the header only keeps shared pointers and references to
// these types; code that calls into them has to include their full definitions.
class RealtimeClient;
}

namespace Marivel {

class BasePlayer;
class DialogManager;
class MultiplayerBot;
class PlayerAccount;

// The one object through which the game uses the realtime room service: connects with the
// player's backend id, joins the SQL lobby, finds or creates rooms, publishes the local player,
// writes the shared room properties, exchanges the match events and runs the loading and
// finishing handshakes. It lives on a scene object kept for the whole run; screens reach it
// through Instance() each time and never hold it.
class NetworkingLobby final : public engine::Component,
                              public platform::photon::realtime::IRealtimeCallbacks,
                              public platform::photon::realtime::IOnEventCallback {
public:
  using Hashtable = platform::photon::realtime::Hashtable;
  using FriendInfo = platform::photon::realtime::FriendInfo;

  // Event codes.
  static constexpr std::uint8_t ON_DANCE_STARTED_EVENT = 1;
  // The codes are part of the protocol between players' devices: a number changed on one side
  // alone makes the other side read the event as a different one or not know it. Photon keeps the
  // codes from 200 upwards for itself, so new ones belong below that.
  static constexpr std::uint8_t ON_BATTLE_STATS_CHANGED_EVENT = 2;
  static constexpr std::uint8_t ON_PLAYER_HASMISSED_REFRESHED_EVENT = 3;
  static constexpr std::uint8_t ON_PLAYER_LOADED_GAME_SCENE = 4;
  static constexpr std::uint8_t ON_PLAYER_FINISHED_DANCING = 5;
  static constexpr std::uint8_t ON_PLAYER_SEND_STICKER_EVENT = 6;
  // The service's answer to a random join that found no room.
  static constexpr std::int16_t NO_MATCH_FOUND_CODE = 32760;
  // Room keys.
  static constexpr const char* ROOM_CATEGORY = "RoomCategory";
  // Photon's SQL lobbies filter only on properties with fixed names of the form C0, C1 and so on,
  // hence the terse keys. Both ends of the range are inclusive in RandomRoomFilter: a team power
  // of 500 fits a room with C0 = 400 and C1 = 600, and also one with C0 = 500.
  static constexpr const char* MIN_POWER = "C0";
  static constexpr const char* MAX_POWER = "C1";
  // The filter compares this with a strict "less than", so with a limit of 2 a room showing 1 is
  // found and a room showing 2 is not. The search sees the published number, which therefore has
  // to follow the real head count.
  static constexpr const char* CURRENT_PLAYERS = "C2";
  static constexpr const char* DEFAULT_ROOM_NAME = "Dance Room";
  // Photon tells lobbies apart by name and type together, so players whose names differ here would
  // not find each other's rooms.
  static constexpr const char* SQL_LOBBY_NAME = "CustomTypedSqlLobby";

  // The stored instance, else one found among the loaded objects, else a new object
  // "NetworkingLobby (Singleton)" kept across scene loads.
  static NetworkingLobby* Instance();
  // The random-join filter: "C0 <= {power} AND C1 >= {power} AND C2 < {maxPlayers}".
  static std::string RandomRoomFilter(int teamPower, int maxPlayersInRoom);

  // Wiring (the game composition and tests): the realtime client this lobby uses (the default
  // hub's client with the configured application settings unless set before the first use) and
  // the local account (taken from ApplicationManager when not set).
  void SetRealtimeClient(std::shared_ptr<platform::photon::realtime::RealtimeClient> client);
  // This member function has the same name as the client's type and hides it inside the class,
  // which is why the type is written with its full namespace throughout.
  platform::photon::realtime::RealtimeClient& RealtimeClient();
  void SetLocalPlayer(std::shared_ptr<PlayerAccount> player);
  std::shared_ptr<PlayerAccount> LocalPlayer() const;

  // Settings and room category.
  void SetMultiplayerSettings(Marivel::MultiplayerSettings settings);
  // nullptr until the login stored them.
  const Marivel::MultiplayerSettings* MultiplayerSettings() const;
  void SetCurrentRoomModel(MultiplayerRoomModel roomModel);
  // nullptr until set or adopted.
  const MultiplayerRoomModel* CurrentRoomModel() const;
  const platform::photon::realtime::TypedLobby& SqlLobby() const { return sqlLobby; }
  // Uniform in [MinBotJoinTime, MaxBotJoinTime]; the defaults' range without settings.
  float GetRandomBotWaitTime() const;

  // Connection and rooms.
  void Connect();
  void ConnectWithCallback(std::function<void()> callback);
  void RefreshPlayerData();
  void JoinRandomRoom(int minPower, int maxPower);
  void CreateRoomByVisibility(bool isVisible, const std::string& roomCategory, std::optional<std::string> roomName,
                              int minPower, int maxPower);
  void JoinOrCreateRoom(const std::string& roomCategory, std::optional<std::string> roomName, int minPower,
                        int maxPower);
  void CreatePrivateRoom(const std::string& roomCategory, std::optional<std::string> roomName, int minPower,
                         int maxPower);
  void EnterTheRoom(const std::string& roomName);
  void RememberInvitedFriend(const std::string& friendPlayFabId);
  // Returns the live list, not a copy; take a copy before looping if the loop can lead to a change
  // of it. The same holds for the three handshake lists below.
  const std::vector<std::string>& InvitedFriendsId() const { return invitedFriendsId; }
  void LeaveRoom();
  void LeaveLobby();

  // Room and player properties.
  void SetRoomPropertiesMasterOnly(const Hashtable& properties);
  // Photon stores properties with the room, so a player who joins later receives them too, whereas
  // an ordinary event reaches just those present when it is sent. That makes properties the right
  // carrier for lasting choices such as the dance type or level.
  void SetPlayersInRoomAmount(int amount);
  void SetDanceType(QTEType danceType);
  void SetDanceLevel(int levelId);
  void SetOpenModeSelection();
  void SetOpenSongSelection(QTEType danceType);
  void SetCloseDialogs();
  void SetSongBan(int levelId);
  void RefreshBots(const std::vector<std::shared_ptr<MultiplayerBot>>& bots);
  void SetReadyInLobby(bool isReady);

  // Room facts.
  bool InRoom() const;
  // Photon names another member as master when the current one leaves, so the answer can change
  // during a stay in one room. Ask again at each use instead of storing it.
  bool IsMasterClient() const;
  std::string GetRoomCategory() const;
  std::string GetRoomName() const;
  int GetLevelOfRoomOwner() const;
  std::vector<std::shared_ptr<PlayerAccount>> GetAllPlayersInCurrentRoom() const;

  // Invites.
  void AcceptRoomInvite(const std::string& inviteSenderId, const std::string& roomId);
  // Takes the same arguments as OnLocalPlayerFailedToJoinRoomEvent, so it can be subscribed to
  // that event directly.
  void OnJoinRoomByNameFailed(std::int16_t code, const std::string& message);
  void ShowErrorAndDisconnect(const std::string& message);
  bool ConnectedViaInvite() const { return connectedViaInvite; }

  // Match events.
  void StartDance(int stageId, std::vector<std::string> playersIds, Application::ApplicationScenes danceScene,
                  GameMode gameMode);
  void SendGameSceneLoaded();
  void SendFinishedDancing();
  void SendBattleStats(const RemoteBattleStats& stats);
  void SendHasMissedStats(const RemoteMissedStats& stats);
  void SendSticker(const RemoteStickerData& sticker);
  void EventFailed();

  // Handshake state.
  const std::vector<std::string>& SelectedPlayersIds() const { return selectedPlayersIds; }
  const std::vector<std::string>& SceneLoadedPlayers() const { return sceneLoadedPlayers; }
  const std::vector<std::string>& FinishedDancingPlayers() const { return finishedDancingPlayers; }

  Common::Event<> OnJoinedLobbyEvent;
  Common::Event<std::int16_t, const std::string&> OnCreateRoomFailedEvent;
  Common::Event<std::int16_t, const std::string&> OnLocalPlayerFailedToJoinRoomEvent;
  // Carries no code or message, unlike the two failure events above: finding no open room is an
  // ordinary result of a search, which NO_MATCH_FOUND_CODE tells apart from real errors.
  Common::Event<> OnNoMatchFoundEvent;
  Common::Event<const std::string&> OnLocalPlayerJoinedEvent;
  Common::Event<const std::shared_ptr<BasePlayer>&> OnRemotePlayerJoinedEvent;
  Common::Event<const std::string&> OnRemotePlayerLeftRoomEvent;
  Common::Event<const std::shared_ptr<BasePlayer>&, const Hashtable&> OnPhotonPlayerDataRefreshedEvent;
  Common::Event<const Hashtable&> OnPhotonRoomPropertiesChangedEvent;
  Common::Event<const std::vector<FriendInfo>&> OnFriendListUpdateEvent;
  Common::Event<const RemoteMatchData&> OnMasterClientStartedDanceEvent;
  Common::Event<const RemoteBattleStats&> OnRemotePlayerBattleDataRefreshedEvent;
  Common::Event<const RemoteMissedStats&> OnRemotePlayerHasMissedRefreshedEvent;
  Common::Event<> OnAllPlayersLoadedGameSceneEvent;
  Common::Event<> OnAllPlayersFinishedDancingEvent;
  Common::Event<const std::string&, const std::string&> OnRemotePlayerSendStickerEvent;
  // Has no arguments, so a listener learns that a send failed but not which event it was.
  Common::Event<> EventFailedEvent;

  // Realtime client callbacks.
  void OnConnectedToMaster() override;
  // Photon reports a requested disconnect here as well as a lost connection; the cause tells them
  // apart.
  void OnDisconnected(platform::photon::realtime::DisconnectCause cause) override;
  void OnJoinedLobby() override;
  void OnCreateRoomFailed(std::int16_t returnCode, const std::string& message) override;
  // Photon puts the creator of a room into it at once, so this callback follows a successful
  // creation as well as a join.
  void OnJoinedRoom() override;
  void OnJoinRoomFailed(std::int16_t returnCode, const std::string& message) override;
  void OnJoinRandomFailed(std::int16_t returnCode, const std::string& message) override;
  // After leaving, a Photon client still has to return to the master server. A new join or
  // creation must wait for OnConnectedToMaster, which comes again at that point.
  void OnLeftRoom() override;
  void OnPlayerEnteredRoom(const platform::photon::realtime::Player& newPlayer) override;
  void OnPlayerLeftRoom(const platform::photon::realtime::Player& otherPlayer) override;
  // Holds just the keys that changed, not the whole set; a key absent here still has its old value
  // in the room. The player callback below works the same way.
  void OnRoomPropertiesUpdate(const Hashtable& propertiesThatChanged) override;
  void OnPlayerPropertiesUpdate(const platform::photon::realtime::Player& targetPlayer,
                                const Hashtable& changedProps) override;
  void OnFriendListUpdate(const std::vector<FriendInfo>& friendList) override;
  // Photon delivers its own internal events through this callback too, so the code has to be
  // checked before the contents are read as one of the match payloads.
  void OnEvent(const platform::photon::realtime::EventData& photonEvent) override;

  static void Reset();

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  void Register();
  void Unregister();
  // The result leaves it to the caller to deal with a failed send, while SendEventOrFail below
  // returns nothing and so gives its caller no answer to check.
  bool SendEvent(std::uint8_t code, const Hashtable& content, bool toAll);
  void SendEventOrFail(std::uint8_t code, const Hashtable& content, bool toAll);
  std::string OwnPlayerId() const;
  // Actor numbers are handed out by Photon per room and mean nothing outside it, while the
  // handshake lists hold player ids. The result is empty when no id can be given for the number.
  std::optional<std::string> SenderPlayerId(int actorNumber) const;
  // Some payloads name a player themselves, as RemoteBattleStats does, while Photon reports the
  // sender separately as an actor number; both are passed in so that the two can be compared.
  bool PayloadFromSender(const Hashtable& payload, int actorNumber) const;
  void FriendLookup(const std::string& inviteSenderId, const std::string& roomId);
  // The first parameter is what OnFriendListUpdateEvent delivers. The sender and room ids are not
  // part of that event, so they have to be carried over from FriendLookup to this call.
  void JoinInvitedRoom(const std::vector<FriendInfo>& friendList, const std::string& inviteSenderId,
                       const std::string& roomId);
  void TryStartMultiplayerMatch();
  void TryFinishGame();
  void StartLoadingWatch();
  void StopLoadingWatch();
  void StartFinishingWatch();
  void StopFinishingWatch();
  // This and the finishing counterpart match the signature of OnRemotePlayerLeftRoomEvent. A
  // departure has to be dealt with in both phases, since a player who has gone will not report in
  // any more and the others would wait for them.
  void RemotePlayerLeftRoomWhileLoadingGame(const std::string& playerId);
  void RemotePlayerLeftRoomWhileFinishingGame(const std::string& playerId);
  std::shared_ptr<DialogManager> Dialogs() const;

  // A plain pointer that owns nothing: it does not keep the component alive, so it must not
  // outlast the object it points to.
  static NetworkingLobby* instance;

  std::shared_ptr<platform::photon::realtime::RealtimeClient> client;
  std::shared_ptr<PlayerAccount> localPlayer;
  std::shared_ptr<DialogManager> dialogManager;
  // The type needs its namespace because the accessor MultiplayerSettings() hides the plain name
  // inside this class.
  std::optional<Marivel::MultiplayerSettings> settings;
  std::optional<MultiplayerRoomModel> currentRoomModel;
  platform::photon::realtime::TypedLobby sqlLobby{SQL_LOBBY_NAME, platform::photon::realtime::LobbyType::SqlLobby};
  std::vector<std::string> selectedPlayersIds;
  std::vector<std::string> sceneLoadedPlayers;
  std::vector<std::string> finishedDancingPlayers;
  std::vector<std::string> invitedFriendsId;
  bool connectedViaInvite = false;
  bool registered = false;
  int friendListSubscription = 0;
  int joinByNameFailedSubscription = 0;
  // A list, since one watch can consist of several subscriptions, and all of them have to be ended
  // together.
  std::vector<int> loadingWatches;
  std::vector<int> finishingWatches;
};

} // namespace Marivel
