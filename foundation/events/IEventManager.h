#pragma once

#include "foundation/common/EnumNames.h"
#include "foundation/common/TypeName.h"
#include "foundation/events/BroadcastException.h"
#include "foundation/events/Callback.h"
#include "foundation/events/ListenerException.h"
#include "engine/core/Routine.h"

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Common::EventsSystem {

namespace detail {

// Broadcast arguments are matched to listener signatures by their plain types; text literals
// count as std::string so Broadcast(SoundEffectPlay, "Click") reaches std::string listeners.
template <typename T>
struct EventArgOf {
  using Type = std::remove_cvref_t<T>;
};
template <std::size_t N>
struct EventArgOf<char[N]> {
  using Type = std::string;
};
template <>
struct EventArgOf<const char*> {
  using Type = std::string;
};
template <>
struct EventArgOf<char*> {
  using Type = std::string;
};
template <typename T>
using EventArg = typename EventArgOf<std::remove_cvref_t<T>>::Type;

template <typename T>
inline constexpr bool IsCallback = false;
template <typename... Args>
inline constexpr bool IsCallback<Callback<Args...>> = true;

template <typename T>
decltype(auto) ToEventArg(const T& value) {
  if constexpr (std::is_same_v<EventArg<T>, std::remove_cvref_t<T>>) {
    return (value);
  } else {
    return EventArg<T>(value);
  }
}

// One registered listener. `removed` lets a broadcast already running skip a listener that was
// taken out meanwhile: its owner may be gone by then.
template <typename... Args>
struct ListenerEntry {
  Callback<Args...> callback;
  mutable bool removed = false;
};

struct ListenerListBase {
  virtual ~ListenerListBase() = default;
  virtual void MarkAllRemoved() const = 0;
};

// The listeners of one slot. Never edited once made: add and remove make a new list, so a
// broadcast keeps walking the list it started with.
template <typename... Args>
struct ListenerList final : ListenerListBase {
  std::vector<std::shared_ptr<const ListenerEntry<Args...>>> entries;
  void MarkAllRemoved() const override {
    for (const auto& entry : entries) {
      entry->removed = true;
    }
  }
};

} // namespace detail

// The slot of one event member: no list when empty, otherwise the listeners and their signature.
struct EventSlot {
  std::type_index signature = std::type_index(typeid(void));
  std::shared_ptr<const detail::ListenerListBase> listeners;
};

// The bus of one event enumeration. Every member has one listener slot whose listeners share one
// signature (zero to four arguments); a listener of another signature is a programming error and
// throws. Broadcasts are synchronous, in the order listeners were added. Listeners added during a
// broadcast are first called by the next one; a listener removed during a broadcast is not called
// again, not even later in that same broadcast. Main thread only.
template <typename TEventType>
class IEventManager {
public:
  virtual ~IEventManager() = default;

  virtual bool SaveAllEvents() const = 0;
  virtual void SaveAllEvents(bool value) = 0;
  virtual bool HasPersistentEvents() const = 0;

  // Appends handler to the member's slot; throws ListenerException when the slot holds listeners
  // of another signature (the slot stays as it was). Adding a handler twice calls it twice.
  template <typename... Args>
  void AddListener(TEventType eventName, Callback<Args...> handler) {
    const EventSlot& slot = ReadSlot(eventName);
    const std::type_index signature(typeid(Callback<Args...>));
    if (slot.listeners != nullptr && slot.signature != signature) {
      throw ListenerException("Attempting to add listener with inconsistent signature for event type " +
                              Common::EnumName(eventName) + ". Current listeners have type " +
                              Common::TypeName(slot.signature) + " and listener being added has type " +
                              Common::TypeName(signature));
    }
    auto list = std::make_shared<detail::ListenerList<Args...>>();
    if (const auto* current = ListOf<Args...>(slot)) {
      list->entries = current->entries;
    }
    list->entries.push_back(std::make_shared<const detail::ListenerEntry<Args...>>(
        detail::ListenerEntry<Args...>{std::move(handler), false}));
    WriteSlot(eventName, EventSlot{signature, std::move(list)});
  }
  // A lambda or other callable, with the argument types spelled out: AddListener<int>(e, fn).
  template <typename... Args, typename F>
  requires(!detail::IsCallback<std::remove_cvref_t<F>>) void AddListener(TEventType eventName, F&& handler) {
    AddListener<Args...>(eventName, Callback<Args...>(std::forward<F>(handler)));
  }

  // Removes the last added occurrence of handler; a handler that is not there changes nothing.
  // Throws ListenerException when the slot holds listeners of another signature.
  template <typename... Args>
  void RemoveListener(TEventType eventName, const Callback<Args...>& handler) {
    const EventSlot& slot = ReadSlot(eventName);
    if (slot.listeners == nullptr) {
      return;
    }
    const std::type_index signature(typeid(Callback<Args...>));
    if (slot.signature != signature) {
      throw ListenerException("Attempting to remove listener with inconsistent signature for event type " +
                              Common::EnumName(eventName) + ". Current listeners have type " +
                              Common::TypeName(slot.signature) + " and listener being removed has type " +
                              Common::TypeName(signature));
    }
    const auto* current = ListOf<Args...>(slot);
    const auto& entries = current->entries;
    for (std::size_t i = entries.size(); i-- > 0;) {
      if (entries[i]->callback == handler) {
        entries[i]->removed = true;
        if (entries.size() == 1) {
          WriteSlot(eventName, EventSlot{});
          return;
        }
        auto list = std::make_shared<detail::ListenerList<Args...>>();
        list->entries.reserve(entries.size() - 1);
        for (std::size_t j = 0; j < entries.size(); ++j) {
          if (j != i) {
            list->entries.push_back(entries[j]);
          }
        }
        WriteSlot(eventName, EventSlot{signature, std::move(list)});
        return;
      }
    }
  }

  // True when the slot has listeners of handler's signature; handler itself is not looked for.
  template <typename... Args>
  bool HasListener(TEventType eventName, const Callback<Args...>& handler) const {
    (void)handler;
    const EventSlot& slot = ReadSlot(eventName);
    return slot.listeners != nullptr && slot.signature == std::type_index(typeid(Callback<Args...>));
  }

  // Calls the member's listeners with the arguments; an empty slot does nothing. Throws
  // BroadcastException when the listeners have another signature. A listener that throws stops
  // the broadcast and the exception reaches the caller. Allocates nothing.
  template <typename... Args>
  void Broadcast(TEventType eventName, const Args&... args) {
    BroadcastAs<detail::EventArg<Args>...>(eventName, detail::ToEventArg(args)...);
  }

  // Broadcast with the listener signature spelled out, for arguments that would otherwise be
  // taken as another type (a derived record for a base one, an int for an enum).
  template <typename... Args>
  void BroadcastAs(TEventType eventName, const std::type_identity_t<Args>&... args) {
    const EventSlot& slot = ReadSlot(eventName);
    if (slot.listeners == nullptr) {
      return;
    }
    if (slot.signature != std::type_index(typeid(Callback<Args...>))) {
      throw BroadcastException("Broadcasting message for event \"" + Common::EnumName(eventName) +
                               "\" but listeners have a different signature than the broadcaster.");
    }
    // Keeps the list alive even when a listener replaces the slot.
    const std::shared_ptr<const detail::ListenerListBase> keep = slot.listeners;
    const auto& list = static_cast<const detail::ListenerList<Args...>&>(*keep);
    for (const auto& entry : list.entries) {
      if (!entry->removed) {
        entry->callback(args...);
      }
    }
  }

  // A broadcast that waits first: the returned routine (run it on a host component) reads the
  // slot at its first step and keeps the listeners present then, yields each wait in order, and
  // then calls the kept listeners. An empty slot ends it at once; listeners of another signature
  // throw BroadcastException inside the routine (which the engine logs and ends). The arguments
  // are copied into the routine.
  template <typename... Args>
  engine::Routine BroadcastDelayed(TEventType eventName, std::vector<engine::WaitInstruction> waits,
                                   detail::EventArg<Args>... args) {
    return DelayedBroadcastRoutine<detail::EventArg<Args>...>(this, eventName, std::move(waits), std::move(args)...);
  }

  // Drops every listener of every member.
  virtual void Dispose() = 0;

protected:
  virtual const EventSlot& ReadSlot(TEventType eventName) const = 0;
  virtual void WriteSlot(TEventType eventName, EventSlot slot) = 0;

private:
  template <typename... Args>
  static engine::Routine DelayedBroadcastRoutine(IEventManager* self, TEventType eventName,
                                                 std::vector<engine::WaitInstruction> waits, Args... args) {
    const EventSlot& slot = self->ReadSlot(eventName);
    if (slot.listeners == nullptr) {
      co_return;
    }
    if (slot.signature != std::type_index(typeid(Callback<Args...>))) {
      throw BroadcastException("Broadcasting message for event \"" + Common::EnumName(eventName) +
                               "\" but listeners have a different signature than the broadcaster.");
    }
    const std::shared_ptr<const detail::ListenerListBase> keep = slot.listeners;
    for (auto& wait : waits) {
      co_await std::move(wait);
    }
    const auto& list = static_cast<const detail::ListenerList<Args...>&>(*keep);
    for (const auto& entry : list.entries) {
      entry->callback(args...);
    }
  }

  template <typename... Args>
  static const detail::ListenerList<Args...>* ListOf(const EventSlot& slot) {
    return static_cast<const detail::ListenerList<Args...>*>(slot.listeners.get());
  }
};

} // namespace Common::EventsSystem
