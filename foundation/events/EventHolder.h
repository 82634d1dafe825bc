#pragma once

#include "engine/core/StaticResets.h"
#include "foundation/common/TypeName.h"
#include "foundation/events/EventManager.h"

namespace Common::EventsSystem {

// The one bus of an event enumeration for the whole run: EventHolder<GameEvents>::Dispatcher().
template <typename TEventType>
class EventHolder {
public:
  EventHolder() = delete;

  static IEventManager<TEventType>& Dispatcher() {
    static EventManager<TEventType> dispatcher;
    // Tests start every case with no listeners on any bus.
    static const bool registered = engine::StaticResets::Register(
        "EventHolder<" + Common::TypeName<TEventType>() + ">", [] { dispatcher.Dispose(); });
    (void)registered;
    return dispatcher;
  }
};

} // namespace Common::EventsSystem
