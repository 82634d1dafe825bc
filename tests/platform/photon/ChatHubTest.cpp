/*
 * Runs chat clients against a local ChatHub and compares the callbacks they receive, written down
 * as text. What a client causes or is sent waits until its own Service call, so a check acts,
 * services the client and takes the recorded lines. Each test builds its own hub, so channels,
 * history and connections do not carry over.
 */
#include "platform/photon/chat/ChatClient.h"
#include "platform/photon/chat/ChatHub.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::photon::chat {
namespace {

// A payload that holds no string becomes a fixed mark, so every message can still be written as a
// line.
std::string Text(const ChatPayload& payload) {
  const auto* text = std::get_if<std::string>(&payload);
  return text != nullptr ? *text : "<bytes>";
}

// Writes down every callback as one line.
class Recorder : public IChatClientListener {
public:
  std::vector<std::string> lines;

  void DebugReturn(DebugLevel, const std::string& message) override { lines.push_back("debug " + message); }
  void OnDisconnected() override { lines.push_back("disconnected"); }
  void OnConnected() override { lines.push_back("connected"); }
  // State changes leave no line, so the expected lists need not account for them.
  void OnChatStateChange(ChatState) override {}
  void OnGetMessages(const std::string& channel, const std::vector<std::string>& senders,
                     const std::vector<ChatPayload>& messages) override {
    // The two vectors run in parallel: senders[i] wrote messages[i]. One line per message keeps
    // the counts independent of how messages are grouped into callbacks.
    for (std::size_t i = 0; i < messages.size(); ++i) {
      lines.push_back(channel + " " + senders[i] + ": " + Text(messages[i]));
    }
  }
  void OnPrivateMessage(const std::string& sender, const ChatPayload& message, const std::string& channel) override {
    lines.push_back("private " + channel + " " + sender + ": " + Text(message));
  }
  void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>&) override {
    for (const auto& channel : channels) lines.push_back("subscribed " + channel);
  }
  void OnUnsubscribed(const std::vector<std::string>& channels) override {
    for (const auto& channel : channels) lines.push_back("unsubscribed " + channel);
  }
  void OnStatusUpdate(const std::string& user, int status, bool, const std::string&) override {
    lines.push_back("status " + user + " " + std::to_string(status));
  }
  void OnUserSubscribed(const std::string& channel, const std::string& user) override {
    lines.push_back("joined " + channel + " " + user);
  }
  void OnUserUnsubscribed(const std::string& channel, const std::string& user) override {
    lines.push_back("left " + channel + " " + user);
  }
  // Moves the lines out and leaves an empty list, so each check sees only what came since the last
  // Take.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// A connected user with its recorder. The listener is declared before the client because the
// client is constructed with it, and members are destroyed in reverse order.
struct Player {
  Recorder listener;
  ChatClient client;
  Player(ChatHub& hub, const std::string& id) : client(listener, hub) {
    EXPECT_TRUE(client.Connect("app", "1.0", {id}));
    // Dispatches the connect callbacks and throws them away, so a test starts with an empty
    // record.
    client.Service();
    listener.Take();
  }
  std::vector<std::string> Serviced() {
    client.Service();
    return listener.Take();
  }
};

using Lines = std::vector<std::string>;

TEST(ChatHub, CallbacksWaitForServiceAndConnectNeedsIds) {
  ChatHub hub;
  Recorder listener;
  ChatClient client(listener, hub);
  EXPECT_FALSE(client.Connect("", "1.0", {"u1"}));
  EXPECT_FALSE(client.Connect("app", "1.0", {""}));
  EXPECT_TRUE(client.Connect("app", "1.0", {"u1"}));
  EXPECT_TRUE(listener.lines.empty());
  client.Service();
  // Guards the index below; of the three lines only the last is compared.
  ASSERT_EQ(listener.lines.size(), 3u);
  EXPECT_EQ(listener.lines[2], "connected");
  EXPECT_TRUE(client.CanChat());
}

TEST(ChatHub, PublishReachesSubscribersAndHistoryIsCapped) {
  ChatHub hub;
  Player a(hub, "a");
  Player b(hub, "b");
  EXPECT_FALSE(a.client.PublishMessage("general", std::string("not subscribed")));
  a.client.Subscribe({"general"}, 0);
  EXPECT_EQ(a.Serviced(), (Lines{"subscribed general"}));
  // Sends m0 to m104, which puts MaxHistory at 100. The hub drops the five oldest, so its history
  // starts at m5, while a's own copy of the channel keeps all 105.
  for (std::size_t i = 0; i < ChatHub::MaxHistory + 5; ++i) {
    EXPECT_TRUE(a.client.PublishMessage("general", "m" + std::to_string(i)));
  }
  EXPECT_EQ(a.Serviced().size(), ChatHub::MaxHistory + 5);
  EXPECT_EQ(a.client.FindPublicChannel("general")->MessageCount(), ChatHub::MaxHistory + 5);
  ASSERT_EQ(hub.History("general").size(), ChatHub::MaxHistory);
  EXPECT_EQ(Text(hub.History("general").front().Payload), "m5");

  // The last two of the history; then what is published reaches both, and a learns b came.
  b.client.Subscribe({"general"}, 2);
  EXPECT_EQ(b.Serviced(), (Lines{"subscribed general", "general a: m103", "general a: m104"}));
  EXPECT_EQ(a.Serviced(), (Lines{"joined general b"}));
  b.client.PublishMessage("general", std::string("hi"));
  EXPECT_EQ(a.Serviced(), (Lines{"general b: hi"}));
  EXPECT_EQ(b.Serviced(), (Lines{"general b: hi"}));

  // All the history on -1; leaving drops the channel from the client.
  b.client.Unsubscribe({"general"});
  b.client.Subscribe({"general"}, -1);
  const Lines again = b.Serviced();
  // One line for leaving, one for subscribing again, then 100 messages. The client's count is 100
  // because its earlier copy of the channel went with the unsubscribe.
  EXPECT_EQ(again.size(), 2 + ChatHub::MaxHistory);
  EXPECT_EQ(b.client.FindPublicChannel("general")->MessageCount(), ChatHub::MaxHistory);
}

TEST(ChatHub, PrivateMessagesReachBothSidesOnOneChannel) {
  ChatHub hub;
  Player a(hub, "a");
  Player b(hub, "b");
  Player c(hub, "c");
  EXPECT_TRUE(a.client.SendPrivateMessage("b", std::string("psst")));
  // The sender gets its own message back, and both sides see the same channel name, built from the
  // two ids.
  EXPECT_EQ(a.Serviced(), (Lines{"private a:b a: psst"}));
  EXPECT_EQ(b.Serviced(), (Lines{"private a:b a: psst"}));
  EXPECT_TRUE(c.Serviced().empty());
  ASSERT_EQ(b.client.PrivateChannels().size(), 1u);
  EXPECT_TRUE(b.client.PrivateChannels()[0].IsPrivate);
  // An offline target: the sender still holds the line.
  EXPECT_TRUE(a.client.SendPrivateMessage("nobody", std::string("hello?")));
  EXPECT_EQ(a.Serviced(), (Lines{"private a:nobody a: hello?"}));
}

TEST(ChatHub, StatusGoesToFollowersAndDropsDisconnect) {
  ChatHub hub;
  Player a(hub, "a");
  Player b(hub, "b");
  b.client.AddFriends({"a"});
  a.client.SetOnlineStatus(static_cast<int>(ChatUserStatus::Online));
  // b hears this because it added a as a friend; 2 is the integer value of Online.
  EXPECT_EQ(b.Serviced(), (Lines{"status a 2"}));
  hub.DropConnection("a");
  EXPECT_EQ(a.Serviced(), (Lines{"disconnected"}));
  // The refusal follows from the dropped connection, and the hub then counts only b.
  EXPECT_FALSE(a.client.PublishMessage("general", std::string("x")));
  EXPECT_EQ(hub.ConnectedClients(), 1u);
}

} // namespace
} // namespace platform::photon::chat
