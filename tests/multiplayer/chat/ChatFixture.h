/*
 * Support for chat tests: ChatFixture prepares the local player's account, texts and settings and
 * builds a ChatGui on request, while ChatPeer sends messages to it as somebody else. A test makes
 * the gui, lets the peer speak, pumps some frames so the messages arrive, and then reads the text
 * on show.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "multiplayer/chat/ChannelNameJson.h"
#include "multiplayer/chat/ChatGui.h"
#include "multiplayer/chat/PhotonMessageData.h"
#include "platform/photon/chat/ChatClient.h"
#include "progression/account/PlayerAccount.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace Marivel::Testing {

// Counts from a fixed moment instead of the clock, so message times are the same in each run and
// At(5) lies five seconds after At(0).
inline std::chrono::system_clock::time_point At(int seconds) {
  return std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 51) + std::chrono::seconds(seconds);
}

// Another player on the chat service, without a chat panel: it only sends.
class ChatPeer : public platform::photon::chat::IChatClientListener {
public:
  ChatPeer(std::string id, std::string name) : id(std::move(id)), name(std::move(name)), client(*this) {
    // Uses the member because the parameter of the same name has already been moved from and may
    // be empty.
    client.Connect("app", "1", {this->id});
  }
  // A message to a channel leaves the target name and id empty. The subscription comes first on
  // each call, so a test need not join the peer to the channel itself.
  void Say(const std::string& channel, const std::string& text, int seconds) {
    client.Subscribe({channel}, 0);
    client.PublishMessage(channel, PhotonMessageData(name, id, "", "", text, At(seconds)).ToJson());
  }
  // The target id is used twice, as the address for sending and inside the message. Note the
  // order: this method takes the id before the name, while the message data takes the name first.
  void Whisper(const std::string& targetId, const std::string& targetName, const std::string& text, int seconds) {
    client.SendPrivateMessage(targetId, PhotonMessageData(name, id, targetName, targetId, text, At(seconds)).ToJson());
  }
  // Sends the payload as it stands, so a test can deliver text that is no well-formed message.
  void Raw(const std::string& channel, const std::string& payload) {
    client.Subscribe({channel}, 0);
    client.PublishMessage(channel, payload);
  }

  void DebugReturn(platform::photon::chat::DebugLevel, const std::string&) override {}
  void OnDisconnected() override {}
  void OnConnected() override {}
  void OnChatStateChange(platform::photon::chat::ChatState) override {}
  void OnGetMessages(const std::string&, const std::vector<std::string>&,
                     const std::vector<platform::photon::chat::ChatPayload>&) override {}
  void OnPrivateMessage(const std::string&, const platform::photon::chat::ChatPayload&, const std::string&) override {}
  void OnSubscribed(const std::vector<std::string>&, const std::vector<bool>&) override {}
  void OnUnsubscribed(const std::vector<std::string>&) override {}
  void OnStatusUpdate(const std::string&, int, bool, const std::string&) override {}
  void OnUserSubscribed(const std::string&, const std::string&) override {}
  void OnUserUnsubscribed(const std::string&, const std::string&) override {}

  std::string id;
  std::string name;
  // Declared last, so that the id and name are already built when the client receives this object
  // as its listener.
  platform::photon::chat::ChatClient client;
};

// The local player "Ann" (A1) with the shipped colours and two emoji.
class ChatFixture : public testing::Test {
protected:
  // Two raw strings that the compiler joins into one JSON text. The {0} in the name template is
  // the place for the player's name.
  static constexpr const char* Settings =
      R"x({"PrivateMessagesColorHex":"FF59BF","LobbyMessagesColorHex":"EBE0FF","SelectedPlayerNameTemplate":"<u>{0}</u>",)x"
      R"x("Emoji":[{"Texts":[":)",":-)"]},{"Texts":["<3"]}]})x";

  void SetUp() override {
    Localization::LocalizationManager::SetLocalizationFileData(
        "KEYS\tEnglish\nCHAT_CHANNEL_GENERAL\tWorld\nCHAT_CHANNEL_LOBBY\tRoom\n"
        "CHAT_CHANNEL_TARGET\tTo: {0}\nCHAT_USER_TARGET\tTo {0} (private)");
    account = std::make_shared<PlayerAccount>("Ann");
    // The same id is given to the gui as its user name in MakeGui; the two have to agree for the
    // gui to speak as this account.
    account->SetPlayFabId("A1");
    app = std::make_shared<Application::ApplicationManager>(account, Application::ApplicationSettings{}, nullptr);
    app->SetChatSettings(std::string(Settings));
    Common::Container::ContainerManager::AddOrReplace<Application::ApplicationManager>(app);
  }

  // A channel is identified by JSON that holds a localization key and a plain id, so tests must
  // use this whole string as the channel name.
  static std::string General() { return ChannelNameJson("CHAT_CHANNEL_GENERAL", "general").ToJson(); }
  static std::string Lobby() { return ChannelNameJson("CHAT_CHANNEL_LOBBY", "room-1", "EBE0FF").ToJson(); }

  // A connected controller of the local player, its channels joined.
  ChatGui* MakeGui(int history = 20) {
    engine::GameObject* object = engine::GameObject::Create("Chat");
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({600.0f, 400.0f});
    text = object->AddComponent<engine::Text>();
    gui = object->AddComponent<ChatGui>();
    // The gui is configured before any frame runs, because the frames in Pump are what carry it
    // through connecting and joining. It joins the general channel alone; the lobby channel is
    // left to the test.
    gui->SetChannelsToJoinOnConnect({General()});
    gui->SetHistoryLengthToFetch(history);
    gui->SetCurrentChannelText(text);
    gui->SetUserName("A1");
    Pump();
    return gui;
  }
  // Connecting, joining and delivery take more than one frame, so a test calls this again after a
  // peer has sent something.
  static void Pump() { engine::HeadlessDriver::Frames(4); }
  // Needs MakeGui first, since the text pointer is null until then.
  std::string Shown() const { return text->GetText(); }

  std::shared_ptr<PlayerAccount> account;
  std::shared_ptr<Application::ApplicationManager> app;
  engine::Text* text = nullptr;
  ChatGui* gui = nullptr;
};

} // namespace Marivel::Testing
