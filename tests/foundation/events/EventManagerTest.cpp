/*
 * Checks the event bus keyed by enum values: adding, removing and calling typed listeners,
 * signature checks, changes made while a broadcast runs, disposal, and delayed broadcasts that run
 * as engine routines. Most tests share one dispatcher, reached through Bus(), and expect to find
 * no listeners on it when they start. Listeners write into locals of their test, and the
 * expectations compare what was collected there.
 */
#include "foundation/events/EventHolder.h"
#include "foundation/events/EventManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace EventManagerTestTypes {
// The values run from 0 to 4, so 5 is the first number outside the enum; the range test at the end
// of this namespace relies on that.
enum class GameEvents { LevelUp, CollectExp, LevelComplete, SMarkGot, BoughtSomething };
enum class SoundsPlayerEvents { SoundEffectPlay, MusicStop };
} // namespace EventManagerTestTypes

// Names are given in the order of the enum. Exception texts print them, as the one for SMarkGot
// does below.
COMMON_ENUM_NAMES(EventManagerTestTypes::GameEvents, LevelUp, CollectExp, LevelComplete, SMarkGot, BoughtSomething)
COMMON_ENUM_NAMES(EventManagerTestTypes::SoundsPlayerEvents, SoundEffectPlay, MusicStop)

namespace {

using namespace EventManagerTestTypes;
using Common::EventsSystem::BroadcastException;
using Common::EventsSystem::Callback;
using Common::EventsSystem::EventHolder;
using Common::EventsSystem::EventManager;
using Common::EventsSystem::IEventManager;
using Common::EventsSystem::InvalidGenericTypeException;
using Common::EventsSystem::ListenerException;

// Returns the same dispatcher on each call, so a listener added in one statement is there for the
// broadcast in the next.
IEventManager<GameEvents>& Bus() { return EventHolder<GameEvents>::Dispatcher(); }

// A target with a member function, needed for Callback::Bind, where the object and the method
// together identify the listener.
class Listener {
public:
  void OnLevelUp(int level) { levels.push_back(level); }
  std::vector<int> levels;
};

// Compares the whole text and not only the type. An exception of another type is not caught here;
// it travels on to GoogleTest, which fails the test.
template <typename E, typename F>
void ExpectThrowWithMessage(F&& action, const std::string& message) {
  try {
    action();
    ADD_FAILURE() << "expected an exception";
  } catch (const E& e) {
    EXPECT_EQ(std::string(e.what()), message);
  }
}

TEST(EventManagerTest, BroadcastReachesListenersInOrderWithTheirArguments) {
  std::vector<std::string> calls;
  Bus().Broadcast(GameEvents::LevelUp, 1); // nobody listens yet: nothing happens
  Bus().AddListener<int>(GameEvents::LevelUp, [&](int level) { calls.push_back("a" + std::to_string(level)); });
  Bus().AddListener<int>(GameEvents::LevelUp, [&](int level) { calls.push_back("b" + std::to_string(level)); });
  // Price and currency are packed into one number, 5 * 10 + 2 = 52, so swapped arguments would
  // show up as 25.
  Bus().AddListener<std::string, int, int>(GameEvents::BoughtSomething,
                                           [&](const std::string& id, int price, int currency) {
                                             calls.push_back(id + ":" + std::to_string(price * 10 + currency));
                                           });
  Bus().AddListener(GameEvents::SMarkGot, [&] { calls.push_back("s"); });

  Bus().Broadcast(GameEvents::LevelUp, 7);
  // The literal is a character array, yet it reaches a listener registered for std::string: text
  // arguments count as strings when signatures are compared.
  Bus().Broadcast(GameEvents::BoughtSomething, "Drink", 5, 2);
  Bus().Broadcast(GameEvents::SMarkGot);
  EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7", "Drink:52", "s"}));
}

TEST(EventManagerTest, SignatureMismatchesThrowAndLeaveTheSlot) {
  int calls = 0;
  Bus().AddListener(GameEvents::SMarkGot, [&] { ++calls; });

  ExpectThrowWithMessage<ListenerException>(
      [] { Bus().AddListener<int>(GameEvents::SMarkGot, [](int) {}); },
      "Attempting to add listener with inconsistent signature for event type SMarkGot. Current listeners have "
      "type Common::EventsSystem::Callback<> and listener being added has type Common::EventsSystem::Callback<int>");
  // Removing with another signature throws just as adding does, whereas HasListener below merely
  // answers false.
  EXPECT_THROW(Bus().RemoveListener(GameEvents::SMarkGot, Callback<int>([](int) {})), ListenerException);
  ExpectThrowWithMessage<BroadcastException>(
      [] { Bus().Broadcast(GameEvents::SMarkGot, 3); },
      "Broadcasting message for event \"SMarkGot\" but listeners have a different signature than the broadcaster.");
  EXPECT_FALSE(Bus().HasListener(GameEvents::SMarkGot, Callback<int>()));

  // The first listener has survived the refused add, remove and broadcast, and is called exactly
  // once.
  Bus().Broadcast(GameEvents::SMarkGot);
  EXPECT_EQ(calls, 1);
}

TEST(EventManagerTest, TextArgumentsMatchStringListenersOnly) {
  std::string played;
  Bus().AddListener<std::string>(GameEvents::CollectExp, [&](const std::string& name) { played = name; });
  Bus().Broadcast(GameEvents::CollectExp, "Click");
  EXPECT_EQ(played, "Click");
  // 5 is an int, so the broadcast looks for int listeners but the slot holds string ones; no
  // conversion is tried.
  EXPECT_THROW(Bus().Broadcast(GameEvents::CollectExp, 5), BroadcastException);
}

TEST(EventManagerTest, RemoveTakesTheLastOccurrenceAndEmptiesTheSlot) {
  Listener listener;
  const auto handler = Callback<int>::Bind(&listener, &Listener::OnLevelUp);
  Bus().AddListener(GameEvents::LevelUp, handler);
  Bus().AddListener(GameEvents::LevelUp, handler);
  Bus().Broadcast(GameEvents::LevelUp, 1);
  EXPECT_EQ(listener.levels, (std::vector<int>{1, 1}));

  // A fresh Bind of the same method of the same object is the same listener.
  Bus().RemoveListener(GameEvents::LevelUp, Callback<int>::Bind(&listener, &Listener::OnLevelUp));
  Bus().RemoveListener(GameEvents::LevelUp, Callback<int>([](int) {})); // not there: nothing changes
  Bus().Broadcast(GameEvents::LevelUp, 2);
  // The handler was added twice and removed once, so one entry is left and the 2 arrives a single
  // time.
  EXPECT_EQ(listener.levels, (std::vector<int>{1, 1, 2}));

  Bus().RemoveListener(GameEvents::LevelUp, handler);
  // HasListener compares signatures only, so false means that the slot is empty, not just that
  // this handler is gone.
  EXPECT_FALSE(Bus().HasListener(GameEvents::LevelUp, handler));
  // An emptied slot takes any signature again.
  Bus().AddListener(GameEvents::LevelUp, [] {});
  EXPECT_TRUE(Bus().HasListener(GameEvents::LevelUp, Callback<>()));
}

TEST(EventManagerTest, LambdaCallbacksAreRemovedThroughTheirCopies) {
  int calls = 0;
  // Both lambdas have the same body but are different listeners. Identity belongs to a Callback
  // and its copies, so removing lookalike leaves counter in place, and removing copy takes counter
  // away.
  const Callback<int> counter([&](int) { ++calls; });
  const Callback<int> lookalike([&](int) { ++calls; });
  Bus().AddListener(GameEvents::LevelUp, counter);
  Bus().RemoveListener(GameEvents::LevelUp, lookalike);
  Bus().Broadcast(GameEvents::LevelUp, 1);
  Callback<int> copy = counter;
  Bus().RemoveListener(GameEvents::LevelUp, copy);
  Bus().Broadcast(GameEvents::LevelUp, 1);
  EXPECT_EQ(calls, 1);
}

TEST(EventManagerTest, HasListenerLooksOnlyAtTheSignature) {
  Bus().AddListener<int>(GameEvents::LevelUp, [](int) {});
  // A lambda that was never added still gives true, because the slot holds listeners of its type.
  // CollectExp below has no listeners at all, so there even a valid signature gives false.
  EXPECT_TRUE(Bus().HasListener(GameEvents::LevelUp, Callback<int>([](int) {})));
  EXPECT_FALSE(Bus().HasListener(GameEvents::LevelUp, Callback<float>()));
  EXPECT_FALSE(Bus().HasListener(GameEvents::CollectExp, Callback<int>()));
}

// What listeners do to the bus while it broadcasts: additions wait for the next broadcast,
// removals take effect at once (the removed listener's owner may already be gone).
TEST(EventManagerTest, ChangesDuringABroadcast) {
  std::vector<std::string> calls;
  auto late = std::make_shared<Callback<int>>([&](int) { calls.push_back("late"); });
  auto victim = std::make_shared<Callback<int>>([&](int) { calls.push_back("victim"); });
  Bus().AddListener<int>(GameEvents::LevelUp, [&](int) {
    calls.push_back("first");
    Bus().AddListener(GameEvents::LevelUp, *late);
    Bus().RemoveListener(GameEvents::LevelUp, *victim);
  });
  Bus().AddListener(GameEvents::LevelUp, *victim);

  Bus().Broadcast(GameEvents::LevelUp, 1);
  // The victim is removed before its turn comes, and late was added while the broadcast was
  // already running, so neither is called.
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  calls.clear();
  Bus().Broadcast(GameEvents::LevelUp, 2);
  // In the second round late takes part. The first listener adds it once more, which again waits,
  // and removes a victim that is no longer there, which changes nothing.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(EventManagerTest, ListenerRemovingItselfAndDisposeDuringABroadcast) {
  int selfCalls = 0;
  int afterDispose = 0;
  // Created empty and filled afterwards, because the lambda needs the address of the callback it
  // removes. It captures a raw pointer, as a captured shared_ptr would make the callback keep
  // itself alive.
  auto self = std::make_shared<Callback<int>>();
  *self = Callback<int>([&, self = self.get()](int) {
    ++selfCalls;
    Bus().RemoveListener(GameEvents::LevelUp, *self);
  });
  Bus().AddListener(GameEvents::LevelUp, *self);
  // Dispose runs between the first and the third listener, so the third is dropped before its
  // turn. The second broadcast then finds nobody, and both counters keep their values.
  Bus().AddListener<int>(GameEvents::LevelUp, [](int) { Bus().Dispose(); });
  Bus().AddListener<int>(GameEvents::LevelUp, [&](int) { ++afterDispose; });

  Bus().Broadcast(GameEvents::LevelUp, 1);
  Bus().Broadcast(GameEvents::LevelUp, 1);
  EXPECT_EQ(selfCalls, 1);
  EXPECT_EQ(afterDispose, 0);
}

TEST(EventManagerTest, ThrowingListenerStopsTheBroadcast) {
  int after = 0;
  Bus().AddListener<int>(GameEvents::LevelUp, [](int) { throw std::runtime_error("boom"); });
  Bus().AddListener<int>(GameEvents::LevelUp, [&](int) { ++after; });
  // The exception leaves Broadcast itself, so listeners behind the failing one miss the event.
  EXPECT_THROW(Bus().Broadcast(GameEvents::LevelUp, 1), std::runtime_error);
  EXPECT_EQ(after, 0);
}

TEST(EventManagerTest, DisposeDropsEveryListenerOfTheBus) {
  int calls = 0;
  auto& sounds = EventHolder<SoundsPlayerEvents>::Dispatcher();
  sounds.AddListener<std::string>(SoundsPlayerEvents::SoundEffectPlay, [&](const std::string&) { ++calls; });
  sounds.AddListener(SoundsPlayerEvents::MusicStop, [&] { ++calls; });
  sounds.Dispose();
  sounds.Broadcast(SoundsPlayerEvents::SoundEffectPlay, "Click");
  sounds.Broadcast(SoundsPlayerEvents::MusicStop);
  EXPECT_EQ(calls, 0);
  // MusicStop held a listener without arguments before. Accepting an int listener shows that
  // Dispose also forgot the slot's signature.
  sounds.AddListener<int>(SoundsPlayerEvents::MusicStop, [](int) {});
  EXPECT_TRUE(sounds.HasListener(SoundsPlayerEvents::MusicStop, Callback<int>()));
}

TEST(EventManagerTest, FlagsAreKeptButDoNothing) {
  // A bus of its own, so the flag set here does not reach the shared dispatcher.
  EventManager<GameEvents> bus;
  EXPECT_FALSE(bus.SaveAllEvents());
  EXPECT_FALSE(bus.HasPersistentEvents());
  bus.SaveAllEvents(true);
  EXPECT_TRUE(bus.SaveAllEvents());
}

TEST(EventManagerTest, NonEnumTypeAndOutOfRangeValuesAreRefused) {
  // The type is checked when a bus is constructed, not at compile time, so EventManager<int>
  // compiles and throws only here.
  ExpectThrowWithMessage<InvalidGenericTypeException>([] { EventManager<int> bus; },
                                                      "TEventType for generic class 'Event Manager' must be an enum!");
  // An enum class is based on int unless told otherwise, so casting 5 is well defined and the bus
  // has to do the range check.
  EXPECT_THROW(Bus().Broadcast(static_cast<GameEvents>(5)), std::out_of_range);
}

} // namespace

TEST(EventManagerTest, DelayedBroadcastKeepsTheListenersOfItsFirstStepAndWaitsInOrder) {
  // Routines are started on a component, so an empty one serves as host.
  struct Host : engine::Component {};
  auto* host = engine::GameObject::Create("BusHost")->AddComponent<Host>();
  std::vector<std::string> calls;
  Bus().AddListener<int>(GameEvents::LevelUp, [&](int level) { calls.push_back("kept" + std::to_string(level)); });

  std::vector<engine::WaitInstruction> waits{engine::NextFrame{}, engine::WaitForSeconds{0.5f}};
  // The first step runs within StartRoutine and takes the listeners present at that moment, so the
  // one added next is not called.
  host->StartRoutine(Bus().BroadcastDelayed<int>(GameEvents::LevelUp, std::move(waits), 3));
  Bus().AddListener<int>(GameEvents::LevelUp, [&](int level) { calls.push_back("late" + std::to_string(level)); });

  // After 0.3 s the half-second wait is still running. After 0.7 s in all, one frame of 0.1 s plus
  // 0.5 s have passed, and the event is sent.
  engine::Engine::Advance(0.3f, 0.1f);
  EXPECT_TRUE(calls.empty());
  engine::Engine::Advance(0.4f, 0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"kept3"}));
}

TEST(EventManagerTest, DelayedBroadcastToAnotherSignatureEndsWithALoggedError) {
  struct Host : engine::Component {};
  engine::LogCapture capture;
  auto* host = engine::GameObject::Create("BusHost")->AddComponent<Host>();
  Bus().AddListener<int>(GameEvents::CollectExp, [](int) {});
  // No time is advanced afterwards, so the mismatch is already found in the routine's first step.
  // It ends as one log entry, whereas a direct Broadcast throws to its caller.
  host->StartRoutine(Bus().BroadcastDelayed<>(GameEvents::CollectExp, {engine::NextFrame{}}));
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
}
