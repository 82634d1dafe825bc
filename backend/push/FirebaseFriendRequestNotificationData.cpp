/*
 * Answers a friend request by passing the sender's id to the matching cloud script call, with null
 * as the second argument.
 */
#include "backend/push/FirebaseFriendRequestNotificationData.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"

namespace Marivel {

void FirebaseFriendRequestNotificationData::YesAction() {
  PlayFabCloudScriptManager::AcceptFriendRequest(NotificationSenderId(), nullptr);
}

void FirebaseFriendRequestNotificationData::NoAction() {
  PlayFabCloudScriptManager::RejectFriendRequest(NotificationSenderId(), nullptr);
}

} // namespace Marivel
