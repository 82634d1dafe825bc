#include "backend/push/FirebaseFriendRequestNotificationData.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"

namespace Marivel {

bool FirebaseFriendRequestNotificationData::ReadCustomData(const std::string& customData) {
  customText = customData;
  return true;
}

void FirebaseFriendRequestNotificationData::YesAction() {
  PlayFabCloudScriptManager::AcceptFriendRequest(NotificationSenderId(), nullptr);
}

void FirebaseFriendRequestNotificationData::NoAction() {
  PlayFabCloudScriptManager::RejectFriendRequest(NotificationSenderId(), nullptr);
}

} // namespace Marivel
