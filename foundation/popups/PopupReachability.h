#pragma once

#include "foundation/common/Event.h"

#include <functional>

namespace Marivel {

// How the no-internet popup learns about the connection: the connectivity monitor (or the game's
// composition) sets the reachability query and forwards its change event through Notify. Without a
// source the connection counts as reachable, so a player is never locked out by missing wiring.
class PopupReachability {
public:
  PopupReachability() = delete;

  static void SetSource(std::function<bool()> isInternetReachable);
  static bool IsInternetReachable();
  static Common::Event<>& OnReachabilityChangeEvent();
  static void Notify();
  static void Reset();
};

} // namespace Marivel
