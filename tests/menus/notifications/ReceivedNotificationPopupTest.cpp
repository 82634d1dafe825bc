/*
 * Follows push messages from delivery to the popup they open, and the player's answer back to the
 * backend. FirstGame is the receiving game, logged in and with its dialogs ready, and
 * SecondAccount is another player on the same local server. Messages come either from a real
 * friend request or straight from PushMessaging::DeliverMessage, which lets a test choose the
 * payload. Delivery and backend calls take time, so tests run frames or poll with RunUntil before
 * they check.
 */
#include "menus/notifications/ReceivedNotificationPopup.h"

#include "backend/push/FirebaseMessagesCatcher.h"
#include "backend/user/PlayFabUserManager.h"
#include "menus/notifications/ReceivedNotificationPopupSetup.h"
#include "platform/push/PushMessaging.h"
#include "progression/account/PlayerAccount.h"
#include "tests/backend/user/PlayerBackendSession.h"
#include "tests/foundation/dialogs/DialogTestScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using backendtest::RunUntil;
using Marivel::FirebaseMessagesCatcher;
using Marivel::ReceivedNotificationPopup;
namespace pf = platform::playfab;

// The first account's running game: logged in (which subscribes to push messages), with the
// dialog manager and the popup of the composition.
struct FirstGame : backendtest::PlayerBackendSession {
  // Base classes are built first, then members, then the constructor body. The dialog manager
  // therefore exists before Register is called.
  Marivel::DialogManager* dialogs = dialogtest::MakeDialogManager();

  FirstGame() : PlayerBackendSession("first-account") {
    Marivel::ReceivedNotificationPopupSetup::Register();
    // The device token arrives after the subscription and is registered with the backend.
    for (int i = 0; i < 10; ++i) engine::HeadlessDriver::Frames(1);
  }

  // Gives null while no such popup is open, so tests can poll it and ask again after each change.
  ReceivedNotificationPopup* Popup() const { return dialogs->GetDialog<ReceivedNotificationPopup>(); }
};

// A second account on another device of the same backend.
struct SecondAccount : backendtest::OtherPlayer {
  explicit SecondAccount(const std::shared_ptr<pf::LocalServer>& server) : OtherPlayer(server, "second-account") {}

  std::vector<pf::FriendInfo> Friends() {
    std::vector<pf::FriendInfo> friends;
    bool done = false;
    // The answer arrives later and writes to locals by reference, so the wait below must come
    // before the return. A failed request leaves done false, and the EXPECT reports it.
    client.GetFriendsList(
        {},
        [&](const pf::GetFriendsListResult& r) {
          friends = r.Friends;
          done = true;
        },
        nullptr);
    EXPECT_TRUE(RunUntil([&] { return done; }));
    return friends;
  }
};

TEST(NotificationPopup, FriendRequest) {
  FirstGame game;
  EXPECT_EQ(platform::push::PushMessaging::MessageHandlerCount(), 1);
  FirebaseMessagesCatcher::SubscribeToFirebaseMessaging(); // a second call adds nothing
  EXPECT_EQ(platform::push::PushMessaging::MessageHandlerCount(), 1);

  SecondAccount second(game.server);
  second.Run("sendFriendRequest", {{"FriendPlayFabId", game.login.PlayFabId}});
  // An assertion is needed here, because the popup is dereferenced right after.
  ASSERT_TRUE(RunUntil([&] { return game.Popup() != nullptr; }));
  auto* popup = game.Popup();
  EXPECT_EQ(popup->TitleLabel()->GetText(), "Friend request");
  EXPECT_EQ(popup->MessageLabel()->GetText(), "Dancer wants to be friends and dance together.");
  EXPECT_EQ(popup->YesLabel()->GetText(), "Accept");
  EXPECT_EQ(popup->NoLabel()->GetText(), "Decline");

  popup->YesButton()->OnClick().Invoke();
  // Acceptance is read from the sender's side. Each poll asks the server for a new list and wants
  // exactly one friend, with one tag that says accepted.
  ASSERT_TRUE(RunUntil([&] {
    const auto friends = second.Friends();
    return friends.size() == 1 && friends[0].Tags.size() == 1 &&
           friends[0].Tags[0].find("\"IsAccepted\":true") != std::string::npos;
  }));
  EXPECT_EQ(game.Popup(), nullptr);
}

TEST(NotificationPopup, OverlayCloses) {
  FirstGame game;
  SecondAccount second(game.server);
  platform::push::PushMessage message;
  message.notification = platform::push::PushNotification{"Hi", "A request"};
  // Delivering the message directly allows empty captions, which do not keep the popup from
  // opening.
  message.data = {
      {"NOTT", FirebaseMessagesCatcher::FRIEND_REQUEST}, {"NSI", second.playFabId}, {"CD", ""}, {"YT", ""}, {"NT", ""}};
  platform::push::PushMessaging::DeliverMessage(message);
  ASSERT_TRUE(RunUntil([&] { return game.Popup() != nullptr; }));
  EXPECT_EQ(game.Popup()->YesLabel()->GetText(), "");
  EXPECT_EQ(game.Popup()->NoLabel()->GetText(), "");
  game.Popup()->Overlay()->OnClick().Invoke();
  // Closing may take a few frames.
  for (int i = 0; i < 10; ++i) engine::HeadlessDriver::Frames(1);
  EXPECT_EQ(game.Popup(), nullptr);
  // Neither accepted nor rejected: no friendship record was touched.
  EXPECT_TRUE(second.Friends().empty());
}

TEST(NotificationPopup, BadPayloads) {
  FirstGame game;
  using Data = std::map<std::string, std::string>;
  // A valid room invite that the cases below spoil one field at a time.
  const Data good{{"NOTT", FirebaseMessagesCatcher::ROOM_INVITE},
                  {"NSI", "ABC"},
                  {"CD", R"({"CDR": "room-1"})"},
                  {"YT", "Y"},
                  {"NT", "N"}};
  auto with = [&](const std::string& key, std::optional<std::string> value) {
    Data data = good;
    // No value removes the key, while an empty string keeps it, so missing and empty fields can be
    // tested separately.
    if (value)
      data[key] = *value;
    else
      data.erase(key);
    return data;
  };
  const std::vector<std::pair<std::string, Data>> cases{
      {"unknown type", with("NOTT", "ShopPopup")},
      {"a path for a type", with("NOTT", "../Dialogs/CheatsDialog")},
      {"no type", with("NOTT", std::nullopt)},
      {"no sender", with("NSI", "")},
      {"custom data not JSON", with("CD", "{room")},
      {"custom data without a room", with("CD", R"({"CDR": 3})")},
      {"huge caption", with("YT", std::string(5000, 'x'))},
  };
  for (const auto& [name, data] : cases) {
    // Each case gets its own capture, so a log entry from an earlier one can't satisfy the check.
    engine::LogCapture log;
    platform::push::PushMessage message;
    message.notification = platform::push::PushNotification{"T", "B"};
    message.data = data;
    platform::push::PushMessaging::DeliverMessage(message);
    // These frames give a wrongly accepted message time to open its popup. The refusal must also
    // leave a log entry.
    for (int i = 0; i < 3; ++i) engine::HeadlessDriver::Frames(1);
    EXPECT_EQ(game.Popup(), nullptr) << name;
    EXPECT_TRUE(backendtest::RunUntil([&] { return !log.Entries().empty(); }, 1)) << name;
  }
  // A notification part alone is the system's to show; the game opens nothing.
  platform::push::PushMessage plain;
  plain.notification = platform::push::PushNotification{"T", "B"};
  platform::push::PushMessaging::DeliverMessage(plain);
  for (int i = 0; i < 3; ++i) engine::HeadlessDriver::Frames(1);
  EXPECT_EQ(game.Popup(), nullptr);
  // The well-formed invite does open.
  platform::push::PushMessage invite;
  invite.notification = platform::push::PushNotification{"T", "B"};
  // Opening this unchanged payload shows that the cases above were refused for their one altered
  // field.
  invite.data = good;
  platform::push::PushMessaging::DeliverMessage(invite);
  EXPECT_TRUE(RunUntil([&] { return game.Popup() != nullptr; }));
}

} // namespace
