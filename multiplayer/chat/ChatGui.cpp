/*
 * Runs the chat client and turns its callbacks into the text of the chat panel. Connect creates
 * the client with this object as its listener, and Update must keep calling Service for as long as
 * the client lives. Subscription callbacks create and remove the public channels, and message
 * callbacks fill public and private channels with parsed records. ShowMessagesForAllChannels then
 * rebuilds the whole text from those records, leaving out hidden channels. A sent message is not
 * stored locally; it is shown when a callback delivers it.
 */
#include "multiplayer/chat/ChatGui.h"

#include "engine/core/Check.h"
#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/ui/RichText.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/extensions/IgnoreCaseEqual.h"
#include "foundation/localization/CompositeFormat.h"
#include "foundation/localization/LocalizationManager.h"
#include "multiplayer/chat/ChannelNameJson.h"
#include "multiplayer/chat/ChatAppSettings.h"
#include "progression/account/PlayerAccount.h"

#include <algorithm>
#include <cctype>

namespace Marivel {

namespace chat = platform::photon::chat;
using Common::Container::ContainerManager;

namespace {

// Emoji stand in the text as these markers until the typed text is escaped.
constexpr char EmojiOpen = '\x1A';
constexpr char EmojiClose = '\x1B';

// Accepts six digits or eight and nothing else, since the value is written straight into a colour
// tag. "FF8800" passes, while "#FF8800" and "F80" do not.
bool IsHexColour(const std::string& hex) {
  return (hex.size() == 6 || hex.size() == 8) &&
         std::all_of(hex.begin(), hex.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// A backend id as it may stand inside a link tag: letters, digits, '-' and '_' only.
std::string LinkId(const std::string& id) {
  // Dropping quotes and angle brackets keeps an id from ending the link attribute early. The id
  // ab"c>1 becomes abc1.
  std::string safe;
  for (unsigned char c : id) {
    if (std::isalnum(c) != 0 || c == '-' || c == '_') {
      safe += static_cast<char>(c);
    }
  }
  return safe;
}

// The search resumes after the inserted text, so a replacement that contains the searched text
// cannot loop forever: replacing "a" with "aa" in "a" gives "aa" and stops. An empty search text
// would match everywhere and is ignored.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) {
    return;
  }
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

std::string Localized(const std::string& key) { return Localization::LocalizationManager::GetLocalizedString(key); }

// Returns nullptr while there is no application manager; callers must handle that.
std::shared_ptr<PlayerAccount> Account() {
  const auto manager = ContainerManager::Find<Application::ApplicationManager>();
  return manager ? manager->PlayerAccountAs<PlayerAccount>() : nullptr;
}

void SetActive(engine::GameObject* object, bool value) {
  if (object != nullptr) {
    object->SetActive(value);
  }
}

} // namespace

void ChatGui::Start() {
  // The object survives scene changes, so the connection and the collected messages do too.
  engine::GameObject::DontDestroyOnLoad(gameObject());
  for (engine::Text* label : {stateText.Get(), userIdText.Get()}) {
    if (label != nullptr) {
      label->SetText("");
      SetActive(label->gameObject(), false);
    }
  }
  SetActive(chatPanel.Get(), false);
  SetActive(connectingLabel.Get(), false);
  if (localUserId.empty()) {
    // A fallback id used when no user name was set before Start. The remainder is below 99, so a
    // tick count of 1000 gives "user10"; such ids are not unique.
    localUserId = "user" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count() % 99);
  }
  if (ChatAppSettings::Current().AppIdChat.empty()) {
    engine::Debug::LogError(
        "You need to set the chat app ID in the realtime service settings file in order to continue.", this);
  }
}

void ChatGui::Update() {
  if (client) {
    client->Service();
  }
}

void ChatGui::OnDestroy() {
  if (client) {
    client->Disconnect();
  }
}

void ChatGui::SetUserName(const std::string& userId) {
  localUserId = userId;
  Connect();
}

// Each call reads the chat settings again and replaces the client, which destroys the previous
// one. Without an application manager the settings already held stay in use. localUserId must be
// set first, because it is the identity sent to the service.
void ChatGui::Connect() {
  if (const auto manager = ContainerManager::Find<Application::ApplicationManager>()) {
    const auto& json = manager->ChatSettings();
    chatSettings = ChatSettings::Parse(json ? &*json : nullptr);
  }
  // The client is stored in the member before it connects, because OnConnected works through that
  // member.
  client = std::make_unique<chat::ChatClient>(*this);
  client->Connect(ChatAppSettings::Current().AppIdChat, engine::Application::Version(), {localUserId});
  engine::Debug::Log("Connecting as: " + localUserId, this);
}

// The general channel is by convention the first one joined on connect. The static empty string
// gives a valid reference when the list is empty.
const std::string& ChatGui::GetGeneralChannel() const {
  static const std::string none;
  return channelsToJoinOnConnect.empty() ? none : channelsToJoinOnConnect.front();
}

// Only asks for the subscription; the entry in publicChannels is made by OnSubscribed.
void ChatGui::JoinChannel(const std::string& name) {
  if (client) {
    client->Subscribe({name}, -1);
  }
  ShowMessagesForAllChannels();
}

void ChatGui::LeaveChannel(const std::vector<std::string>& names) {
  if (client) {
    client->Unsubscribe(names);
  }
}

// Searches public channels only. The pointer goes into the vector, so it is valid only until a
// channel is added or removed.
ChatChannel* ChatGui::GetChannel(const std::string& name) {
  const auto found = std::find_if(publicChannels.begin(), publicChannels.end(),
                                  [&](const ChatChannel& channel) { return channel.Name == name; });
  return found != publicChannels.end() ? &*found : nullptr;
}

void ChatGui::SetSelectedChannel(const std::string& name) {
  SelectedChannelName = name;
  OnSelectedChannelChangedEvent.Invoke();
}

// A name that is not a JSON record is shown as it is. A parsed name is returned as its
// localization key, not as translated text.
std::string ChatGui::SelectedChannelDisplayName() const {
  const auto parsed = ChannelNameJson::FromJson(SelectedChannelName);
  return parsed ? parsed->Name : SelectedChannelName;
}

// Hiding affects display only: the channel stays subscribed and goes on collecting messages, which
// reappear after ShowChannel. The check avoids duplicate entries.
void ChatGui::HideChannel(const std::string& name) {
  if (std::find(hiddenChannels.begin(), hiddenChannels.end(), name) == hiddenChannels.end()) {
    hiddenChannels.push_back(name);
  }
  ShowMessagesForAllChannels();
}

void ChatGui::ShowChannel(const std::string& name) {
  std::erase(hiddenChannels, name);
  ShowMessagesForAllChannels();
}

// A non-empty id makes SendChatMessage send privately, and an empty one returns to the selected
// channel. The text is rebuilt because the target's name is formatted differently in it.
void ChatGui::SetPrivateMessageTarget(const std::string& id, const std::string& name) {
  PrivateMessageTargetId = id;
  PrivateMessageTargetName = name;
  ShowMessagesForAllChannels();
  OnPrivateMessageTargetChangedEvent.Invoke();
}

void ChatGui::OnClickSend() {
  engine::InputField* field = inputField.Get();
  if (field == nullptr) {
    return;
  }
  const std::string text = field->GetText();
  SendChatMessage(text);
  // The field is cleared even when nothing could be sent.
  field->SetText("");
}

void ChatGui::SendChatMessage(const std::string& text) {
  if (text.empty()) {
    return;
  }
  CHECK_OR_RETURN_MSG(client != nullptr, void(), "ChatGui: the chat is not connected; the message is not sent");
  const auto account = Account();
  // The record carries sender, target and time itself, since receivers format and sort by its
  // contents. Without an account the name is empty and localUserId stands in as the id.
  const PhotonMessageData message(account ? account->PlayerName() : std::string(),
                                  account ? account->PlayFabId() : localUserId, PrivateMessageTargetName,
                                  PrivateMessageTargetId, text, clock ? clock() : std::chrono::system_clock::now());
  const std::string json = message.ToJson();
  if (PrivateMessageTargetId.empty()) {
    client->PublishMessage(SelectedChannelName, json);
  } else {
    client->SendPrivateMessage(PrivateMessageTargetId, json);
  }
  OnMessageSentEvent.Invoke();
}

// Ids are compared without regard to case, so "ABC1" and "abc1" are the same user.
bool ChatGui::IsLocalUser(const std::string& id) const { return IgnoreCaseEqual{}(localUserId, id); }

// The pairs point into the channel vectors and are valid only until a channel or message is added
// or removed. Use them at once and do not store them.
std::vector<std::pair<const ChatChannel*, const PhotonMessageData*>> ChatGui::GetMessagesAndChannels() const {
  std::vector<std::pair<const ChatChannel*, const PhotonMessageData*>> pairs;
  const auto collect = [&](const std::vector<ChatChannel>& channels) {
    for (const ChatChannel& channel : channels) {
      if (std::find(hiddenChannels.begin(), hiddenChannels.end(), channel.Name) != hiddenChannels.end()) {
        continue;
      }
      for (const PhotonMessageData& message : channel.Messages) {
        // A message dated exactly at the limit is still shown; only later ones are left out.
        if (channel.TimeLimit && message.DateUtc > *channel.TimeLimit) {
          continue;
        }
        pairs.emplace_back(&channel, &message);
      }
    }
  };
  collect(publicChannels);
  collect(privateChannels);
  return pairs;
}

void ChatGui::ShowMessagesForAllChannels() {
  auto pairs = GetMessagesAndChannels();
  // Merges all channels by the time written in each message, which comes from the sender's clock.
  // The stable sort keeps messages with equal times in collection order: public channels first,
  // then private ones, each in arrival order.
  std::stable_sort(pairs.begin(), pairs.end(),
                   [](const auto& a, const auto& b) { return a.second->DateUtc < b.second->DateUtc; });
  std::string text;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    text += (i == 0 ? "" : "\n") + FormatMessageString(*pairs[i].first, *pairs[i].second);
  }
  if (engine::Text* label = currentChannelText.Get()) {
    label->SetText(text);
  }
  OnChannelTextShownEvent.Invoke();
}

// Builds one line as prefix, name, colon and text, then wraps it in a colour tag if the colour is
// valid. Private lines have no channel prefix and take their colour from the chat settings, while
// public lines take it from the channel's name record.
std::string ChatGui::FormatMessageString(const ChatChannel& channel, const PhotonMessageData& message) const {
  const bool own = IsLocalUser(message.PlayFabId);
  std::string prefix;
  std::string colour;
  if (channel.IsPrivate) {
    colour = chatSettings.PrivateMessagesColorHex;
  } else {
    const auto name = ChannelNameJson::FromJson(channel.Name);
    prefix = "[" + engine::RichText::Escape(Localized(name ? name->Name : channel.Name)) + "] ";
    colour = name ? name->Color : std::string();
  }
  // For a private message the local user sent, the recipient is shown instead of the sender. If
  // Ann writes "hi" to Bob, her line reads "Bob: hi" and Bob's reads "Ann: hi".
  const bool targetShown = own && channel.IsPrivate;
  const std::string& shownName = targetShown ? message.TargetName : message.PlayerName;
  const std::string& shownId = targetShown ? message.TargetId : message.PlayFabId;

  // Names and typed text come from other players: they are shown as typed, never as markup.
  std::string name = engine::RichText::Escape(shownName);
  if (!PrivateMessageTargetId.empty() && IgnoreCaseEqual{}(shownId, PrivateMessageTargetId)) {
    // If the template cannot be formatted, the escaped name is used unchanged.
    name = Localization::CompositeFormat::TryFormat(chatSettings.SelectedPlayerNameTemplate, {name}).value_or(name);
  }
  // The name becomes a link that carries the shown player's id, except on the local user's own
  // public lines, where it would point to the user.
  const std::string nickname =
      own && !channel.IsPrivate ? name : "<link=\"" + LinkId(shownId) + "\">" + name + "</link>";

  std::string typed = message.Message;
  // Marker characters already in the message are removed first, so typed text cannot imitate an
  // emoji marker.
  std::erase_if(typed, [](char c) { return c == EmojiOpen || c == EmojiClose; });
  // Emoji become markers before escaping and sprite tags after it, because tags inserted earlier
  // would be escaped along with the text. If ":)" is a form of emoji 0, "hi :)" becomes "hi " plus
  // the marker for 0, and after escaping that marker turns into sprite tag 0.
  for (std::size_t i = 0; i < chatSettings.Emoji.size(); ++i) {
    const std::string marker = EmojiOpen + std::to_string(i) + EmojiClose;
    for (const std::string& form : chatSettings.Emoji[i].Texts) {
      ReplaceAll(typed, form, marker);
    }
  }
  std::string body = engine::RichText::Escape(typed);
  for (std::size_t i = 0; i < chatSettings.Emoji.size(); ++i) {
    ReplaceAll(body, EmojiOpen + std::to_string(i) + EmojiClose, "<sprite=" + std::to_string(i) + ">");
  }

  const std::string line = prefix + nickname + ": " + body;
  if (colour.empty() || !IsHexColour(colour)) {
    return line;
  }
  return "<color=#" + colour + ">" + line + "</color>";
}

// Accepts only a text payload that parses as a chat record. A byte payload or unreadable text
// gives nullopt and a warning, and callers then store nothing.
std::optional<PhotonMessageData> ChatGui::Read(const std::string& channelName, const chat::ChatPayload& payload) const {
  const auto* text = std::get_if<std::string>(&payload);
  std::optional<PhotonMessageData> message = text != nullptr ? PhotonMessageData::FromJson(*text) : std::nullopt;
  if (!message) {
    engine::Debug::LogWarning("ChatGui: a message on channel " + channelName + " is not a chat record and is ignored");
  }
  return message;
}

// Finds the private channel or creates it on the first message, since no subscription callback
// announces it here. The reference is valid only until the next private channel is added.
ChatChannel& ChatGui::PrivateChannel(const std::string& name) {
  const auto found = std::find_if(privateChannels.begin(), privateChannels.end(),
                                  [&](const ChatChannel& channel) { return channel.Name == name; });
  if (found != privateChannels.end()) {
    return *found;
  }
  ChatChannel made;
  made.Name = name;
  made.IsPrivate = true;
  privateChannels.push_back(std::move(made));
  return privateChannels.back();
}

void ChatGui::DebugReturn(chat::DebugLevel level, const std::string& message) {
  if (level == chat::DebugLevel::Error) {
    engine::Debug::LogError(message, this);
  } else if (level == chat::DebugLevel::Warning) {
    engine::Debug::LogWarning(message, this);
  } else {
    engine::Debug::Log(message, this);
  }
}

void ChatGui::OnDisconnected() { SetActive(connectingLabel.Get(), false); }

void ChatGui::OnConnected() {
  if (!channelsToJoinOnConnect.empty()) {
    // Subscribing waits for this callback so that the requests go out on an established
    // connection.
    client->Subscribe(channelsToJoinOnConnect, historyLengthToFetch);
  }
  SetActive(connectingLabel.Get(), false);
  SetActive(chatPanel.Get(), true);
  client->SetOnlineStatus(static_cast<int>(chat::ChatUserStatus::Online));
}

void ChatGui::OnChatStateChange(chat::ChatState state) {
  // Indexed by the numeric value of the state, so the names must stay in the order of the
  // ChatState values and cover each of them.
  static constexpr const char* Names[] = {"Uninitialized", "ConnectingToFrontEnd", "ConnectedToFrontEnd",
                                          "Disconnecting", "Disconnected"};
  if (engine::Text* label = stateText.Get()) {
    label->SetText(Names[static_cast<int>(state)]);
  }
}

void ChatGui::OnGetMessages(const std::string& channelName, const std::vector<std::string>& senders,
                            const std::vector<chat::ChatPayload>& messages) {
  // Messages for a channel that is not in publicChannels are dropped. Unreadable ones are skipped
  // singly, and a message without a matching sender entry is stored with an empty sender.
  if (ChatChannel* channel = GetChannel(channelName)) {
    for (std::size_t i = 0; i < messages.size(); ++i) {
      if (auto message = Read(channelName, messages[i])) {
        channel->Add(i < senders.size() ? senders[i] : std::string(), std::move(*message));
      }
    }
  }
  ShowMessagesForAllChannels();
}

void ChatGui::OnPrivateMessage(const std::string& sender, const chat::ChatPayload& message,
                               const std::string& channelName) {
  if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&message)) {
    engine::Debug::Log("Message with byte[].Length: " + std::to_string(bytes->size()), this);
  }
  if (auto record = Read(channelName, message)) {
    PrivateChannel(channelName).Add(sender, std::move(*record));
  }
  ShowMessagesForAllChannels();
}

void ChatGui::OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>&) {
  std::string joined;
  for (const std::string& name : channels) {
    joined += (joined.empty() ? "" : ", ") + name;
    // A channel already in the list keeps its entry, with its messages and time limit, when it is
    // subscribed again.
    if (GetChannel(name) == nullptr) {
      ChatChannel made;
      made.Name = name;
      publicChannels.push_back(std::move(made));
    }
  }
  engine::Debug::Log("OnSubscribed: " + joined, this);
  ShowMessagesForAllChannels();
}

void ChatGui::OnUnsubscribed(const std::vector<std::string>& channels) {
  for (const std::string& name : channels) {
    engine::Debug::Log("Unsubscribed from channel '" + name + "'.", this);
    // Removing the entry also discards its stored messages, and invalidates pointers obtained from
    // GetChannel.
    std::erase_if(publicChannels, [&](const ChatChannel& channel) { return channel.Name == name; });
  }
}

void ChatGui::OnStatusUpdate(const std::string& user, int status, bool, const std::string& message) {
  engine::Debug::LogWarning("status: " + user + " is " + std::to_string(status) + ". Msg:" + message, this);
}

void ChatGui::OnUserSubscribed(const std::string& channel, const std::string& user) {
  engine::Debug::Log("OnUserSubscribed: channel=\"" + channel + "\" userId=\"" + user + "\"", this);
}

void ChatGui::OnUserUnsubscribed(const std::string& channel, const std::string& user) {
  engine::Debug::Log("OnUserUnsubscribed: channel=\"" + channel + "\" userId=\"" + user + "\"", this);
}

} // namespace Marivel
