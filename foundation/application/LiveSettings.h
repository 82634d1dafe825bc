#pragma once

#include "foundation/common/Event.h"

#include <tuple>

namespace Marivel {

// The player's marker appearance choices, stored inside the user settings. This holds the part
// start-up relies on (the record and its Init); the choices themselves (tap sounds, marker
// sprites, tap effects, slot designs per family) join with the marker appearance settings.
class LiveSettings {
public:
  // Raised by Init and by every change of a choice.
  Common::Event<> OnSettingsChangedEvent;

  // Re-applies the stored choices and tells the listeners; start-up calls it once.
  void Init() { OnSettingsChangedEvent.Invoke(); }

  static constexpr auto Fields() { return std::make_tuple(); }
};

} // namespace Marivel
