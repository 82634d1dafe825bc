#include "backend/push/FirebaseInviteRequestNotificationData.h"

#include "engine/core/Debug.h"
#include "engine/core/Invoke.h"
#include "engine/core/StaticResets.h"

#include <nlohmann/json.hpp>

namespace Marivel {

namespace {

FirebaseInviteRequestNotificationData::RoomInviteAcceptor& Acceptor() {
  static FirebaseInviteRequestNotificationData::RoomInviteAcceptor acceptor;
  return acceptor;
}

const bool registered =
    engine::StaticResets::Register("FirebaseInviteRequestNotificationData", [] { Acceptor() = nullptr; });

} // namespace

void FirebaseInviteRequestNotificationData::SetRoomInviteAcceptor(RoomInviteAcceptor acceptor) {
  Acceptor() = std::move(acceptor);
}

bool FirebaseInviteRequestNotificationData::ReadCustomData(const std::string& customData) {
  const auto record = nlohmann::json::parse(customData, nullptr, false);
  if (!record.is_object() || !record.contains("CDR") || !record["CDR"].is_string()) {
    return false;
  }
  customDataRoom.Room = record["CDR"].get<std::string>();
  return true;
}

void FirebaseInviteRequestNotificationData::YesAction() {
  engine::Debug::LogWarning("CustomData: " + customDataRoom.ToString());
  if (!Acceptor()) {
    engine::Debug::LogWarning("No lobby client to accept the room invite of " + NotificationSenderId());
    return;
  }
  engine::SafeInvoke("room invite acceptance", Acceptor(), NotificationSenderId(), customDataRoom.Room);
}

void FirebaseInviteRequestNotificationData::NoAction() { engine::Debug::Log("No button pressed!"); }

} // namespace Marivel
