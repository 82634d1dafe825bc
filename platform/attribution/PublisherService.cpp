/*
 * Records what the game reports to the publisher as short strings in one shared State, in call
 * order. StartService stores its parameters and counts starts without adding to that list, then
 * posts the server-data answer to the main thread queue. A generation number ties each posted
 * answer to the state it was asked from, so Reset can cancel answers still waiting.
 */
#include "platform/attribution/PublisherService.h"

#include "engine/core/Invoke.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/StaticResets.h"

#include <utility>

namespace platform::attribution {
namespace {

struct State {
  int startCount = 0;
  PublisherServiceParams service;
  PublisherTrackerParams tracker;
  std::string userId;
  bool knownUser = false;
  std::vector<std::string> calls;
  // Raised by each Reset and never returned to 0 by it, unlike the other fields.
  unsigned generation = 0;
};

State& Get() {
  static State state;
  return state;
}

const bool registered = engine::StaticResets::Register("PublisherService", [] { PublisherService::Reset(); });

} // namespace

void PublisherService::StartService(PublisherServiceParams service, PublisherTrackerParams tracker,
                                    ServerDataCallback serverData) {
  State& state = Get();
  state.service = std::move(service);
  state.tracker = std::move(tracker);
  ++state.startCount;
  // An empty callback posts nothing; the start is counted all the same.
  if (serverData) {
    const unsigned generation = state.generation;
    engine::MainThreadQueue::Post([generation, serverData = std::move(serverData)] {
      // Example: a start in generation 0 followed by Reset makes the current one 1, so the old
      // callback is dropped instead of reaching a caller from before the reset.
      if (generation == Get().generation) {
        engine::SafeInvoke("publisher server data", serverData, std::string("{}"));
      }
    });
  }
}

int PublisherService::StartServiceCount() { return Get().startCount; }
const PublisherTrackerParams& PublisherService::TrackerParams() { return Get().tracker; }
bool PublisherService::HasAppSecret() { return !Get().service.appSecret.empty(); }

void PublisherService::SetUserId(std::string userId) {
  Get().userId = std::move(userId);
  Get().calls.emplace_back("user id");
}

const std::string& PublisherService::UserId() { return Get().userId; }
bool PublisherService::HasCurrentUser() { return Get().knownUser; }
void PublisherService::SetKnownUser(bool known) { Get().knownUser = known; }

void PublisherService::TrackRegistration() {
  // Registering makes the user known, so HasCurrentUser answers true from here until
  // SetKnownUser(false) or Reset.
  Get().knownUser = true;
  Get().calls.emplace_back("registration");
}

void PublisherService::TrackLogin() { Get().calls.emplace_back("login"); }

// Only the product id enters the record; currency and price are accepted but not kept.
void PublisherService::TrackPurchase(std::string productId, std::string currency, double price) {
  (void)currency;
  (void)price;
  Get().calls.push_back("purchase:" + productId);
}

void PublisherService::Start() { Get().calls.emplace_back("start"); }
void PublisherService::Stop() { Get().calls.emplace_back("stop"); }
void PublisherService::CheckIntegration() { Get().calls.emplace_back("integration check"); }
const std::vector<std::string>& PublisherService::Calls() { return Get().calls; }

void PublisherService::Reset() {
  // Read before the state is replaced, because the fresh State would start again at 0 and let an
  // old callback match.
  const unsigned next = Get().generation + 1;
  Get() = State{};
  Get().generation = next;
}

} // namespace platform::attribution
