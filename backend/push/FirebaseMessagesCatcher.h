#pragma once

#include "backend/push/IFirebaseNotification.h"
#include "platform/playfab/client/PlayFabError.h"
#include "platform/push/PushMessage.h"

#include <memory>
#include <string>

namespace Marivel {

// Push messages of the run: registers the device token with the backend so it can address this
// device, and turns each received message into its in-game popup. The message is outside input:
// its type picks one of the game's known popup types (anything else opens nothing), and a message
// that does not parse is logged and dropped. Subscribed once per run, after the first login.
class FirebaseMessagesCatcher {
public:
  FirebaseMessagesCatcher() = delete;

  static constexpr const char* FIREBASE_NOTIFICATIONS_ROOT_FOLDER = "FirebaseNotifications";
  static constexpr const char* NOTIFICATION_TYPE = "NOTT";
  static constexpr const char* CUSTOM_DATA = "CD";
  static constexpr const char* YES_TEXT = "YT";
  static constexpr const char* NO_TEXT = "NT";
  static constexpr const char* NOTIFICATION_SENDER_ID = "NSI";

  // The popup types ("NOTT" values).
  static constexpr const char* FRIEND_REQUEST = "FriendRequestNotification";
  static constexpr const char* ROOM_INVITE = "RoomInviteNotification";

  static void SubscribeToFirebaseMessaging();
  static bool IsInitialized();
  static void OnTokenReceived(const std::string& token);
  static void OnMessageReceived(const platform::push::PushMessage& message);
  static void RegisterForPush();
  static void OnPfAndroidReg();
  static void OnPfFail(const platform::playfab::PlayFabError& error);

  // The popup of a known type, initialised from the message; null (logged) for anything else.
  static std::shared_ptr<IFirebaseNotification> MakeNotification(const platform::push::PushMessage& message);
};

} // namespace Marivel
