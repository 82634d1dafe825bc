/*
 * Exercises the voice chat of a multiplayer lobby with several members joined to one in-memory
 * hub. Each member is a small object tree with a connector, two toggles and a controls group; the
 * connector asks for the microphone, joins the voice room named after the game room, then shows
 * the controls. Connecting takes several frames, so tests call TryConnect, let frames pass and
 * then look at the hub and the members. The application settings supply the starting state of the
 * toggles, so they must be in place before a member is made.
 */
#include "multiplayer/voice/VoiceChatConnector.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Permissions.h"
#include "engine/testing/HeadlessDriver.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "multiplayer/lobby/NetworkingLobby.h"
#include "platform/photon/voice/VoiceHub.h"
#include "platform/rx/ApplicationEvents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Marivel::Multiplayer {
namespace {

using platform::photon::voice::VoiceHub;

// One member's lobby: a connector with its two toggles and the voice controls group.
struct Member {
  engine::GameObject* root = nullptr;
  VoiceChatConnector* connector = nullptr;
  engine::Toggle* playersAudio = nullptr;
  engine::Toggle* mineAudio = nullptr;
  engine::GameObject* controls = nullptr;

  Member(const std::shared_ptr<VoiceHub>& hub, const std::string& id, const std::string& room) {
    root = engine::GameObject::Create("Voice-" + id);
    // The tree stays inactive while it is put together. It is activated last, so the connector
    // starts with its parts, hub, user and room already set.
    root->SetActive(false);
    controls = engine::GameObject::Create("Controls", root);
    playersAudio = engine::GameObject::Create("PlayersAudio", controls)->AddComponent<engine::Toggle>();
    mineAudio = engine::GameObject::Create("MineAudio", controls)->AddComponent<engine::Toggle>();
    connector = root->AddComponent<VoiceChatConnector>();
    connector->SetParts({playersAudio, mineAudio, controls});
    connector->SetHub(hub);
    connector->SetUserId(id);
    connector->SetRoom(room, 4);
    root->SetActive(true);
  }
  // True only if the hub routes the speaker to this client and playback is enabled. It looks at
  // the first audio source alone, so it suits rooms with one other speaker.
  bool Hears(const VoiceHub& hub, const std::string& speaker) const {
    const auto* client = connector->Client();
    return client != nullptr && hub.Hears(*client, speaker) && !connector->PlayersAudioSources().empty() &&
           connector->PlayersAudioSources().front().Get()->IsEnabled();
  }
};

class VoiceChatConnectorTest : public ::testing::Test {
protected:
  void SetUp() override {
    app = std::make_shared<Application::ApplicationManager>(nullptr, Application::ApplicationSettings{}, nullptr);
    // Replacing the registered manager gives each test fresh settings, so toggles changed in one
    // test do not carry over.
    Common::Container::ContainerManager::AddOrReplace(app);
    // The grant is static state and one test withdraws it, so it is set again before each test.
    engine::Permissions::SetGranted(engine::Permissions::Microphone, true);
  }
  // Joining and leaving the voice room are spread over frames; the results are read only after
  // these have run.
  static void Settle() { engine::HeadlessDriver::Frames(4); }

  std::shared_ptr<Application::ApplicationManager> app;
  std::shared_ptr<VoiceHub> hub = std::make_shared<VoiceHub>();
};

TEST_F(VoiceChatConnectorTest, MembersOfOneRoomShareItsVoiceRoomAndOthersDoNot) {
  Member ann(hub, "ann", "room-1");
  Member bob(hub, "bob", "room-1");
  Member cid(hub, "cid", "room-2");
  EXPECT_FALSE(ann.controls->ActiveSelf()) << "controls wait for the voice room";
  for (Member* member : {&ann, &bob, &cid}) {
    member->connector->TryConnect();
  }
  Settle();
  // Voice rooms are looked up by lobby name and room name together, and the members are compared
  // in joining order.
  EXPECT_EQ(hub->Members(NetworkingLobby::SQL_LOBBY_NAME, "room-1"), (std::vector<std::string>{"ann", "bob"}));
  EXPECT_EQ(hub->Members(NetworkingLobby::SQL_LOBBY_NAME, "room-2"), (std::vector<std::string>{"cid"}));
  EXPECT_TRUE(ann.controls->ActiveSelf());
  EXPECT_TRUE(ann.Hears(*hub, "bob"));
  EXPECT_TRUE(bob.Hears(*hub, "ann"));
  // Alone in its room, this member has no remote voice and so no audio source.
  EXPECT_TRUE(cid.connector->PlayersAudioSources().empty());
  const auto options = ann.connector->RoomOptions();
  // The limit of 4 is the one passed to SetRoom. The voice room can be joined but is not listed.
  EXPECT_EQ(options.maxPlayers, 4);
  EXPECT_TRUE(options.isOpen);
  EXPECT_FALSE(options.isVisible);

  // A member leaving takes its voice away from the others.
  engine::Object::DestroyImmediate(bob.root);
  Settle();
  EXPECT_TRUE(ann.connector->PlayersAudioSources().empty());
}

TEST_F(VoiceChatConnectorTest, TogglesStartFromTheSettingsAndChangeOnlyThisLobby) {
  // Changed before the members are built, because the toggles take their state on activation,
  // ahead of any connection.
  app->GetApplicationSettings().TransmitSoundInVoiceChat = false;
  app->GetApplicationSettings().ReceiveSoundInVoiceChat = false;
  Member ann(hub, "ann", "room");
  Member bob(hub, "bob", "room");
  EXPECT_FALSE(ann.mineAudio->IsOn());
  EXPECT_FALSE(ann.playersAudio->IsOn());
  ann.connector->TryConnect();
  bob.connector->TryConnect();
  Settle();
  // The microphone records but sends nothing until the toggle is turned on.
  ASSERT_TRUE(ann.connector->Client()->IsRecording());
  EXPECT_FALSE(ann.connector->Client()->IsSending());
  ann.mineAudio->SetIsOn(true);
  EXPECT_TRUE(ann.connector->Client()->IsSending());
  // Playback off: a voice that arrives is linked but silent, until playback is turned on.
  ASSERT_EQ(bob.connector->PlayersAudioSources().size(), 1u);
  // The source exists, but it is disabled, and that alone makes this false; the speaker is already
  // sending.
  EXPECT_FALSE(bob.Hears(*hub, "ann"));
  bob.playersAudio->SetIsOn(true);
  EXPECT_TRUE(bob.Hears(*hub, "ann"));
  // Both toggles were turned on above, yet the shared settings still read false: the change is not
  // written back.
  EXPECT_FALSE(app->GetApplicationSettings().TransmitSoundInVoiceChat);
  EXPECT_FALSE(app->GetApplicationSettings().ReceiveSoundInVoiceChat);
}

TEST_F(VoiceChatConnectorTest, ARefusedMicrophoneAsksAndALaterGrantConnectsOnReturn) {
  engine::Permissions::SetGranted(engine::Permissions::Microphone, false);
  Member ann(hub, "ann", "room");
  ann.connector->TryConnect();
  Settle();
  // One request is expected, and without the permission no client is created.
  EXPECT_EQ(engine::Permissions::Requests(), (std::vector<std::string>{"android.permission.RECORD_AUDIO"}));
  EXPECT_EQ(ann.connector->Client(), nullptr);
  EXPECT_FALSE(ann.controls->ActiveSelf());
  platform::rx::ApplicationEvents::Focus(true);
  Settle();
  EXPECT_EQ(ann.connector->Client(), nullptr) << "still refused: no connection";
  engine::Permissions::SetGranted(engine::Permissions::Microphone, true);
  // The focus event stands for the player coming back to the application. It retries the
  // connection by itself, with no second call to TryConnect.
  platform::rx::ApplicationEvents::Focus(true);
  Settle();
  EXPECT_TRUE(ann.controls->ActiveSelf());
}

TEST_F(VoiceChatConnectorTest, AnUnreachableServiceLeavesTheLobbyWithoutVoice) {
  // Turned off before connecting, so the attempt itself fails. The controls stay hidden and the
  // hub has no member for the room.
  hub->SetServiceAvailable(false);
  Member ann(hub, "ann", "room");
  ann.connector->TryConnect();
  Settle();
  EXPECT_FALSE(ann.controls->ActiveSelf());
  EXPECT_TRUE(hub->Members(NetworkingLobby::SQL_LOBBY_NAME, "room").empty());
}

} // namespace
} // namespace Marivel::Multiplayer
