#pragma once

#include "backend/push/BaseFirebaseNotificationData.h"

#include <string>

namespace Marivel {

// A friend request from the sender: confirming accepts it, refusing rejects it. Its custom data
// is a JSON text value.
class FirebaseFriendRequestNotificationData final : public BaseFirebaseNotificationData<std::string> {
public:
  void YesAction() override;
  void NoAction() override;
};

} // namespace Marivel
