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

  // Never destroyed: services that outlive main() (kept in other statics) still unsubscribe from
  // it in their destructors, whatever order the statics go down in.
  static IEventManager<TEventType>& Dispatcher() {
    static EventManager<TEventType>* dispatcher = new EventManager<TEventType>();
    // Tests start every case with no listeners on any bus.
    static const bool registered = engine::StaticResets::Register("EventHolder<" + Common::TypeName<TEventType>() + ">",
                                                                  [] { dispatcher->Dispose(); });
    (void)registered;
    return *dispatcher;
  }
};

} // namespace Common::EventsSystem
