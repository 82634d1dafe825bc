/*
 * Connects push messaging to the backend and to the in-game popups. A received token is stored and
 * then registered with the backend; a received message is checked, turned into the popup of its
 * type and shown. The token and the subscribed flag live in one static state that a reset restores
 * to its defaults. A message that fails a check opens nothing.
 */
#include "backend/push/FirebaseMessagesCatcher.h"

#include "backend/push/FirebaseFriendRequestNotificationData.h"
#include "backend/push/FirebaseInviteRequestNotificationData.h"
#include "backend/requests/CustomPlayFabLogger.h"
#include "backend/requests/PlayFabApi.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"
#include "platform/push/PushMessaging.h"

#include <array>

namespace Marivel {

namespace {

namespace pf = platform::playfab;
using Catcher = FirebaseMessagesCatcher;

// The token is kept so that RegisterForPush, which takes no argument, can be called again later
// with the last one received.
struct CatcherState {
  std::string pushToken;
  bool isInitialized = false;
};

CatcherState& State() {
  static CatcherState state;
  return state;
}

const bool registered = engine::StaticResets::Register("FirebaseMessagesCatcher", [] { State() = CatcherState{}; });

// Counted in bytes per text, so non-ASCII text reaches it with fewer characters; a text of exactly
// 1024 bytes still passes.
constexpr std::size_t MaxTextLength = 1024;

} // namespace

void Catcher::SubscribeToFirebaseMessaging() {
  // Keeps the two handlers from being added again until a reset clears the flag.
  if (State().isInitialized) {
    return;
  }
  platform::push::PushMessaging::AddTokenReceived([](const std::string& token) { OnTokenReceived(token); });
  platform::push::PushMessaging::AddMessageReceived(
      [](const platform::push::PushMessage& message) { OnMessageReceived(message); });
  State().isInitialized = true;
}

bool Catcher::IsInitialized() { return State().isInitialized; }

void Catcher::OnTokenReceived(const std::string& token) {
  // Must come before RegisterForPush, which reads the token from the state.
  State().pushToken = token;
  RegisterForPush();
}

void Catcher::RegisterForPush() {
  // No token has arrived yet; OnTokenReceived registers when one does.
  if (State().pushToken.empty()) {
    return;
  }
  if (!PlayFabApi::HasClient()) {
    engine::Debug::LogWarning("PlayFab: api error: no backend client to register the push token with");
    return;
  }
  pf::AndroidDevicePushNotificationRegistrationRequest request;
  request.DeviceToken = State().pushToken;
  request.SendPushNotificationConfirmation = true;
  request.ConfirmationMessage = "Push notifications registered successfully";
  // Not replayed after a lost connection: the next token registers again.
  PlayFabApi::Client()->AndroidDevicePushNotificationRegistration(
      std::move(request), [](const pf::EmptyResult&) { OnPfAndroidReg(); },
      [](const pf::PlayFabError& error) { OnPfFail(error); });
}

void Catcher::OnPfAndroidReg() { engine::Debug::LogWarning("PlayFab: Push Registration Successful"); }

void Catcher::OnPfFail(const pf::PlayFabError& error) {
  engine::Debug::LogWarning("PlayFab: api error: " + error.GenerateErrorReport());
}

std::shared_ptr<IFirebaseNotification> Catcher::MakeNotification(const platform::push::PushMessage& message) {
  if (!message.notification.has_value() || message.data.empty()) {
    return nullptr; // a plain notification: the system shows it, the game opens nothing
  }
  static constexpr std::array<const char*, 5> Keys{NOTIFICATION_TYPE, NOTIFICATION_SENDER_ID, CUSTOM_DATA, YES_TEXT,
                                                   NO_TEXT};
  // Each key must be present even when its value is empty: an invite without custom data still
  // needs "CD" with an empty text. Checking them all first also means the at() calls below cannot
  // throw.
  for (const char* key : Keys) {
    const auto found = message.data.find(key);
    if (found == message.data.end() || found->second.size() > MaxTextLength) {
      engine::Debug::LogWarning(std::string("Push message ") + message.messageId + " dropped: its \"" + key +
                                "\" is missing or too long");
      return nullptr;
    }
  }
  if (message.notification->title.size() > MaxTextLength || message.notification->body.size() > MaxTextLength) {
    engine::Debug::LogWarning("Push message " + message.messageId + " dropped: its texts are too long");
    return nullptr;
  }
  // The type picks one of the game's own popups; it never names a resource to load.
  const std::string& type = message.data.at(NOTIFICATION_TYPE);
  std::shared_ptr<IFirebaseNotification> notification;
  if (type == FRIEND_REQUEST) {
    notification = std::make_shared<FirebaseFriendRequestNotificationData>();
  } else if (type == ROOM_INVITE) {
    notification = std::make_shared<FirebaseInviteRequestNotificationData>();
  } else {
    // The type may be up to 1024 bytes long, so the log shows only its first 64.
    engine::Debug::LogWarning("Push message " + message.messageId + " dropped: unknown popup type \"" +
                              type.substr(0, 64) + "\"");
    return nullptr;
  }
  // The sender is tested first because both popup types act on its id; with an empty one
  // Initialize is not run. Empty custom data passes, while unreadable custom data drops the
  // message.
  if (message.data.at(NOTIFICATION_SENDER_ID).empty() ||
      !notification->Initialize(message.notification->title, message.notification->body,
                                message.data.at(NOTIFICATION_SENDER_ID), message.data.at(YES_TEXT),
                                message.data.at(NO_TEXT), message.data.at(CUSTOM_DATA))) {
    engine::Debug::LogWarning("Push message " + message.messageId +
                              " dropped: its sender or custom data cannot be read");
    return nullptr;
  }
  return notification;
}

void Catcher::OnMessageReceived(const platform::push::PushMessage& message) {
  // Null needs no handling here: MakeNotification has already logged the reason, except for a
  // plain notification, which it passes over silently.
  if (auto notification = MakeNotification(message)) {
    notification->Show();
  }
}

} // namespace Marivel
