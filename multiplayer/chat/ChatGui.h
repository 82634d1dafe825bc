#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "multiplayer/chat/ChatChannel.h"
#include "multiplayer/chat/ChatSettings.h"
#include "multiplayer/chat/PhotonMessageData.h"
#include "platform/photon/chat/ChatClient.h"
#include "platform/photon/chat/IChatClientListener.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Marivel {

// The chat controller: connects the local player under the backend id, keeps the general channel
// and the lobby channels the lobby asks for, sends public and private messages as JSON records
// and renders the messages of every shown channel, merged by send time, into one rich-text label
// with coloured channel prefixes, nickname links and emoji sprites. Lives for the whole run.
class ChatGui : public engine::Component, public platform::photon::chat::IChatClientListener {
public:
  using TimePoint = std::chrono::system_clock::time_point;
  using Clock = std::function<TimePoint()>;

  std::string SelectedChannelName;
  std::string PrivateMessageTargetId;
  std::string PrivateMessageTargetName;

  engine::Signal<> OnChannelTextShownEvent;
  engine::Signal<> OnMessageSentEvent;
  engine::Signal<> OnPrivateMessageTargetChangedEvent;
  engine::Signal<> OnSelectedChannelChangedEvent;

  // Scene set-up.
  void SetChannelsToJoinOnConnect(std::vector<std::string> value) { channelsToJoinOnConnect = std::move(value); }
  void SetHistoryLengthToFetch(int value) { historyLengthToFetch = value; }
  void SetConnectingLabel(engine::GameObject* value) { connectingLabel = value; }
  void SetChatPanel(engine::GameObject* value) { chatPanel = value; }
  void SetInputField(engine::InputField* value) { inputField = value; }
  void SetCurrentChannelText(engine::Text* value) { currentChannelText = value; }
  void SetStateLabels(engine::Text* state, engine::Text* userId) {
    stateText = state;
    userIdText = userId;
  }
  // The send time of new messages; the system clock unless set.
  void SetClock(Clock value) { clock = std::move(value); }

  void SetUserName(const std::string& userId);
  void Connect();
  const std::string& GetGeneralChannel() const;
  void JoinChannel(const std::string& name);
  void LeaveChannel(const std::vector<std::string>& names);
  // The subscribed public channel of that name, or null.
  ChatChannel* GetChannel(const std::string& name);
  void SetSelectedChannel(const std::string& name);
  // The localization key of the selected channel.
  std::string SelectedChannelDisplayName() const;
  void HideChannel(const std::string& name);
  void ShowChannel(const std::string& name);
  void SetPrivateMessageTarget(const std::string& id, const std::string& name);
  void OnClickSend();
  void SendChatMessage(const std::string& text);
  void ShowMessagesForAllChannels();
  bool IsLocalUser(const std::string& id) const;

  // The (channel, message) pairs of every shown channel, public ones first, before ordering.
  std::vector<std::pair<const ChatChannel*, const PhotonMessageData*>> GetMessagesAndChannels() const;
  std::string FormatMessageString(const ChatChannel& channel, const PhotonMessageData& message) const;

  const std::string& LocalUserId() const { return localUserId; }
  const ChatSettings& Settings() const { return chatSettings; }
  void SetChatSettings(ChatSettings value) { chatSettings = std::move(value); }
  const platform::photon::chat::ChatClient* Client() const { return client.get(); }
  const std::vector<ChatChannel>& PublicChannels() const { return publicChannels; }
  const std::vector<ChatChannel>& PrivateChannels() const { return privateChannels; }
  const std::vector<std::string>& HiddenChannels() const { return hiddenChannels; }
  engine::Text* CurrentChannelText() const { return currentChannelText.Get(); }

  // The chat service's callbacks.
  void DebugReturn(platform::photon::chat::DebugLevel level, const std::string& message) override;
  void OnDisconnected() override;
  void OnConnected() override;
  void OnChatStateChange(platform::photon::chat::ChatState state) override;
  void OnGetMessages(const std::string& channelName, const std::vector<std::string>& senders,
                     const std::vector<platform::photon::chat::ChatPayload>& messages) override;
  void OnPrivateMessage(const std::string& sender, const platform::photon::chat::ChatPayload& message,
                        const std::string& channelName) override;
  void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) override;
  void OnUnsubscribed(const std::vector<std::string>& channels) override;
  void OnStatusUpdate(const std::string& user, int status, bool gotMessage, const std::string& message) override;
  void OnUserSubscribed(const std::string& channel, const std::string& user) override;
  void OnUserUnsubscribed(const std::string& channel, const std::string& user) override;

protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

private:
  // A chat record read from the service; nothing (logged) when the payload is not one.
  std::optional<PhotonMessageData> Read(const std::string& channelName,
                                        const platform::photon::chat::ChatPayload& payload) const;
  ChatChannel& PrivateChannel(const std::string& name);

  std::vector<std::string> channelsToJoinOnConnect;
  int historyLengthToFetch = 20;
  engine::Ref<engine::GameObject> connectingLabel;
  engine::Ref<engine::GameObject> chatPanel;
  engine::Ref<engine::InputField> inputField;
  engine::Ref<engine::Text> currentChannelText;
  engine::Ref<engine::Text> stateText;
  engine::Ref<engine::Text> userIdText;
  std::vector<std::string> hiddenChannels;
  ChatSettings chatSettings;
  std::string localUserId;
  std::unique_ptr<platform::photon::chat::ChatClient> client;
  std::vector<ChatChannel> publicChannels;
  std::vector<ChatChannel> privateChannels;
  Clock clock;
};

} // namespace Marivel
