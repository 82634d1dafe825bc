#pragma once

#include "platform/push/PushMessage.h"

#include <functional>
#include <string>

namespace platform::push {

// The push-messaging client, local stand-in. Handlers run on the main thread in a later frame,
// never inside the call that caused them. The first token handler added gets the device token
// (if there is one) on a later frame, as the real client reports it after subscription.
// Deliver* is the service's side: what the backend pushes (used by tests and the local backend).
class PushMessaging {
public:
  using TokenHandler = std::function<void(const std::string& token)>;
  using MessageHandler = std::function<void(const PushMessage& message)>;

  static int AddTokenReceived(TokenHandler handler);
  static void RemoveTokenReceived(int id);
  static int AddMessageReceived(MessageHandler handler);
  static void RemoveMessageReceived(int id);
  static int TokenHandlerCount();
  static int MessageHandlerCount();

  // The token of this device, "local-push-token" unless set; empty means the device has none.
  static const std::string& DeviceToken();
  static void SetDeviceToken(std::string token);

  // A new token (stored as the device token) or a message, to every handler on a later frame.
  static void DeliverToken(std::string token);
  static void DeliverMessage(PushMessage message);
  // A message addressed to a device token: delivered as above when it is this device's token,
  // dropped otherwise (another device would receive it). Returns whether it was delivered.
  static bool DeliverMessageTo(const std::string& token, PushMessage message);

  static void Reset();
};

} // namespace platform::push
