#pragma once

#include "backend/push/FirebaseNotificationBase.h"

#include <string>

namespace Marivel {

// A friend request from the sender: confirming accepts it, refusing rejects it.
class FirebaseFriendRequestNotificationData final : public FirebaseNotificationBase {
public:
  void YesAction() override;
  void NoAction() override;
  const std::string& CustomData() const { return customText; }

protected:
  bool ReadCustomData(const std::string& customData) override;

private:
  std::string customText;
};

} // namespace Marivel
