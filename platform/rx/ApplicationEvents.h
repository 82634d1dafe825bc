#pragma once

#include "platform/rx/IDisposable.h"

#include <functional>

namespace platform::rx {

// The application's pause, focus and quit notifications as streams. The front end (or a test)
// raises them; subscribers get them at once, in subscription order, on the main thread.
// Pause(true) means the application went to the background, Pause(false) that it came back.
class ApplicationEvents {
public:
  static DisposablePtr OnApplicationPause(std::function<void(bool paused)> handler);
  static DisposablePtr OnApplicationFocus(std::function<void(bool focused)> handler);
  static DisposablePtr OnApplicationQuit(std::function<void()> handler);

  static void Pause(bool paused);
  static void Focus(bool focused);
  static void Quit();

  static void Reset();
};

} // namespace platform::rx
