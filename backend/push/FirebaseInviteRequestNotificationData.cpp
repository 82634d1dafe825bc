/*
 * Passes a confirmed room invite to one acceptor that all invites share.
 */
#include "backend/push/FirebaseInviteRequestNotificationData.h"

#include "engine/core/Debug.h"
#include "engine/core/Invoke.h"
#include "engine/core/StaticResets.h"

namespace Marivel {

namespace {

// Built on first use, so it does not depend on the order in which static objects are initialised.
FirebaseInviteRequestNotificationData::RoomInviteAcceptor& Acceptor() {
  static FirebaseInviteRequestNotificationData::RoomInviteAcceptor acceptor;
  return acceptor;
}

// After a reset the acceptor is empty, and confirming only logs until one is set again.
const bool registered =
    engine::StaticResets::Register("FirebaseInviteRequestNotificationData", [] { Acceptor() = nullptr; });

} // namespace

void FirebaseInviteRequestNotificationData::SetRoomInviteAcceptor(RoomInviteAcceptor acceptor) {
  Acceptor() = std::move(acceptor);
}

void FirebaseInviteRequestNotificationData::YesAction() {
  // Empty when the message's custom data was empty; the acceptor is called with it all the same.
  const std::string room = Room();
  engine::Debug::LogWarning("CustomData: " + (CustomData() ? CustomData()->ToString() : std::string()));
  if (!Acceptor()) {
    engine::Debug::LogWarning("No lobby client to accept the room invite of " + NotificationSenderId());
    return;
  }
  engine::SafeInvoke("room invite acceptance", Acceptor(), NotificationSenderId(), room);
}

void FirebaseInviteRequestNotificationData::NoAction() { engine::Debug::LogWarning("No button pressed!"); }

} // namespace Marivel
