#pragma once

#include "foundation/common/EnumNames.h"
#include "foundation/events/IEventManager.h"
#include "foundation/events/InvalidGenericTypeException.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Common::EventsSystem {

// The bus over one enumeration: one slot per member, found by the member's value (members are
// numbered 0, 1, 2 ... without gaps). The enum needs a COMMON_ENUM_NAMES table.
template <typename TEventType>
class EventManager final : public IEventManager<TEventType> {
public:
  EventManager() {
    if constexpr (!std::is_enum_v<TEventType>) {
      throw InvalidGenericTypeException("TEventType for generic class 'Event Manager' must be an enum!");
    } else {
      static_assert(Common::NamedEnum<TEventType>, "an event enum needs a COMMON_ENUM_NAMES table");
      numOfEventsOfThisType = static_cast<int>(Common::EnumCount<TEventType>());
      eventHandlers.resize(static_cast<std::size_t>(numOfEventsOfThisType));
    }
  }

  bool SaveAllEvents() const override { return saveAllEvents; }
  void SaveAllEvents(bool value) override { saveAllEvents = value; }
  bool HasPersistentEvents() const override { return hasPersistentEvents; }

  void Dispose() override {
    // A broadcast in progress must not reach the dropped listeners.
    for (const EventSlot& slot : eventHandlers) {
      if (slot.listeners != nullptr) {
        slot.listeners->MarkAllRemoved();
      }
    }
    eventHandlers.assign(static_cast<std::size_t>(numOfEventsOfThisType), EventSlot{});
  }

protected:
  const EventSlot& ReadSlot(TEventType eventName) const override { return eventHandlers[ConvertEnumToInt(eventName)]; }
  void WriteSlot(TEventType eventName, EventSlot slot) override {
    eventHandlers[ConvertEnumToInt(eventName)] = std::move(slot);
  }

private:
  // The member's value, which is its slot.
  std::size_t ConvertEnumToInt(TEventType eventName) const {
    const auto value = static_cast<long long>(eventName);
    if (value < 0 || value >= numOfEventsOfThisType) {
      throw std::out_of_range("Event " + std::to_string(value) + " is outside the " +
                              std::to_string(numOfEventsOfThisType) + " members of its enum");
    }
    return static_cast<std::size_t>(value);
  }

  int numOfEventsOfThisType = 0;
  std::vector<EventSlot> eventHandlers;
  bool saveAllEvents = false;
  bool hasPersistentEvents = false;
};

} // namespace Common::EventsSystem
