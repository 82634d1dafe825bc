#pragma once

#include "engine/core/Component.h"
#include "platform/rx/IDisposable.h"

namespace Marivel::Analytics {

// Kept from the first scene to the end: starts the publisher service, forwards focus changes to
// it and reports the end of the session when the application ends.
class GameEndHandler : public engine::Component {
protected:
  void Awake() override;
  void OnDestroy() override;

private:
  void OnApplicationFocus(bool hasFocus);

  platform::rx::DisposablePtr focusSubscription;
};

} // namespace Marivel::Analytics
