#pragma once

#include "backend/requests/PlayFabCallManager.h"

#include <memory>

namespace Marivel {

// Lets an error handler tell whether its request is queued for a replay (lost connection): such
// a failure is not the caller's to answer, the replay will. The handler is made before the
// request exists, so the request is noted right after it is started; answers come on a later
// frame, when it is set.
class RequestIdentity {
public:
  static std::shared_ptr<RequestIdentity> Make() { return std::make_shared<RequestIdentity>(); }

  void Set(const std::shared_ptr<const void>& sent) { request = sent.get(); }
  bool WillBeReplayed() const { return request != nullptr && PlayFabCallManager::WasQueuedForReplay(request); }

private:
  const void* request = nullptr;
};

} // namespace Marivel
