/*
 * Ties the chat panel to a stay in a multiplayer room: entering selects the room's channel and
 * hides the general one, leaving turns this round and puts a time limit on the room's channel.
 * LobbyChat is first driven directly, with fixed clocks, and then through the MultiplayerLobby
 * component, whose life in the scene decides when the channel is entered and left.
 */
#include "tests/multiplayer/chat/ChatFixture.h"

#include "engine/core/GameObject.h"
#include "multiplayer/chat/ChatView.h"
#include "multiplayer/chat/ChatViewTemplate.h"
#include "multiplayer/chat/LobbyChat.h"
#include "multiplayer/room/MultiplayerLobby.h"
#include "tests/foundation/dialogs/DialogTestScene.h"
#include "tests/multiplayer/lobby/LobbyFixture.h"

#include <gtest/gtest.h>

namespace Marivel::Testing {
namespace {

// Moves on by one character after each hit, so overlapping hits count too: "aa" is found twice in
// "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Ann's chat panel in a room with Bo, who talks in the room and in the general channel.
class LobbyChatTest : public ChatFixture {
protected:
  void SetUp() override {
    ChatFixture::SetUp();
    view = ChatViewTemplate::Build(*engine::GameObject::Create("ChatView"));
    view->Gui()->SetChannelsToJoinOnConnect({General()});
    view->Initialize();
    view->Show();
    // Showing the view makes it connect, and hiding it again keeps that connection. Enter then has
    // to bring the panel back by itself, which the first test checks.
    view->Hide();
    Pump();
    text = view->Gui()->CurrentChannelText();
    // Leaving takes its time from this clock, so the room's lines up to 20 stay and those sent
    // later drop out.
    room.SetClock([] { return At(20); });
  }
  std::string Shown() const { return text->GetText(); }

  ChatView* view = nullptr;
  ChatPeer bo{"B2", "Bo"};
  LobbyChat room;
};

TEST_F(LobbyChatTest, TheRoomChannelIsTheChatWhileInTheRoom) {
  bo.Say(General(), "hi world", 5);
  room.Enter("CHAT_CHANNEL_LOBBY", "room-1");
  EXPECT_EQ(room.ChannelJson(), Lobby());
  EXPECT_TRUE(view->IsShown());
  bo.Say(Lobby(), "hi room", 10);
  Pump();
  // Bo's earlier line in the general channel is missing here because that channel is hidden while
  // in the room.
  EXPECT_EQ(Shown(), "<color=#EBE0FF>[Room] <link=\"B2\">Bo</link>: hi room</color>");
  EXPECT_EQ(view->Gui()->SelectedChannelName, Lobby());
  EXPECT_EQ(view->DefaultChannel(), Lobby());
  EXPECT_EQ(view->TargetText()->GetText(), "To: Room");

  // Ann's own line goes to the room.
  view->Gui()->SetClock([] { return At(12); });
  view->Gui()->SendChatMessage("hey Bo");
  Pump();
  // Exactly one: the line is shown when the service delivers it, with no local copy beside it.
  EXPECT_EQ(Count(Shown(), "hey Bo"), 1u);
}

TEST_F(LobbyChatTest, LeavingKeepsTheRoomsLinesUpToThenAndBringsTheGeneralChannelBack) {
  room.Enter("CHAT_CHANNEL_LOBBY", "room-1");
  bo.Say(Lobby(), "hi room", 10);
  bo.Say(General(), "hi world", 15);
  Pump();
  room.Leave();
  // Sent at 30, after the leave at 20. It still reaches the channel, but the limit keeps it off
  // the screen.
  bo.Say(Lobby(), "too late", 30);
  Pump();
  EXPECT_EQ(Count(Shown(), "hi room"), 1u);
  EXPECT_EQ(Count(Shown(), "hi world"), 1u);
  EXPECT_EQ(Count(Shown(), "too late"), 0u);
  EXPECT_EQ(view->Gui()->SelectedChannelName, General());
  EXPECT_EQ(view->DefaultChannel(), General());
  EXPECT_EQ(view->TargetText()->GetText(), "To: World");
  // The room channel stays subscribed.
  EXPECT_NE(view->Gui()->GetChannel(Lobby()), nullptr);

  // Back in the same room: its lines are shown again, each once.
  room.Enter("CHAT_CHANNEL_LOBBY", "room-1");
  Pump();
  EXPECT_EQ(Count(Shown(), "hi room"), 1u);
  // Entering again lifts the limit, so the line sent at 30 now appears, while the general channel
  // is hidden once more.
  EXPECT_EQ(Count(Shown(), "too late"), 1u);
  EXPECT_EQ(Count(Shown(), "hi world"), 0u);
}

std::string GeneralChannel() { return ChannelNameJson("CHAT_CHANNEL_GENERAL", "general").ToJson(); }

// The lobby scene of a room keeps the room's channel for as long as it stands.
struct LobbySceneChat : Lobbies {
  void SetUp() override {
    Localization::LocalizationManager::SetLocalizationFileData("MULTIPLAYER_ROOM_CLUB\tClub");
    auto app =
        std::make_shared<Application::ApplicationManager>(a.account, Application::ApplicationSettings{}, nullptr);
    // The settings and the application are in place before the view is built and shown. The same
    // hex colour is part of the room's channel name in the test, so the two have to agree.
    app->SetChatSettings(std::string(R"({"LobbyMessagesColorHex":"EBE0FF"})"));
    Common::Container::ContainerManager::AddOrReplace<Application::ApplicationManager>(app);
    view = ChatViewTemplate::Build(*engine::GameObject::Create("ChatView"));
    view->Gui()->SetChannelsToJoinOnConnect({GeneralChannel()});
    view->Initialize();
    view->Show();
    Room();
  }

  ChatView* view = nullptr;
};

TEST_F(LobbySceneChat, TheLobbyJoinsTheRoomsChannelAndLeavesItWhenItEnds) {
  engine::GameObject* root = engine::GameObject::Create("Lobby scene");
  // The object stays inactive until the lobby and the dialog manager are set, so the component
  // starts with both at hand.
  root->SetActive(false);
  auto* scene = root->AddComponent<MultiplayerLobby>();
  scene->SetLobby(a.lobby);
  scene->SetDialogManager(dialogtest::MakeDialogManager());
  root->SetActive(true);
  const std::string channel =
      ChannelNameJson("MULTIPLAYER_ROOM_CLUB", a.client->CurrentRoom()->Name, "EBE0FF").ToJson();
  // Checked without running a frame: activating the object is enough to enter the channel.
  EXPECT_EQ(view->Gui()->SelectedChannelName, channel);
  ChatPeer bo("PF-b", "Bo");
  bo.Say(channel, "hi room", 10);
  engine::HeadlessDriver::Frames(4);
  EXPECT_NE(view->Gui()->CurrentChannelText()->GetText().find("[Club]"), std::string::npos);

  engine::Object::Destroy(root);
  engine::HeadlessDriver::Frames(4);
  EXPECT_EQ(view->Gui()->SelectedChannelName, GeneralChannel());
  // The channel is kept after the scene has gone. Its time limit shows that it was left, not
  // dropped.
  ASSERT_NE(view->Gui()->GetChannel(channel), nullptr);
  EXPECT_TRUE(view->Gui()->GetChannel(channel)->TimeLimit.has_value());
}

} // namespace
} // namespace Marivel::Testing
