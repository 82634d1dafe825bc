/*
 * Turns level-up broadcasts from the game into analytics events. The constructor starts the
 * senders and then subscribes; each LevelUp builds an event and sends it at once. Dispose stops
 * the senders and unsubscribes, and the destructor runs it too.
 */
#include "foundation/analytics/AnalyticsManager.h"

#include "foundation/analytics/GameEvents.h"
#include "foundation/analytics/PlayerLeveledUpAnalyticsEvent.h"
#include "foundation/analytics/PlayfabAnalyticsSender.h"
#include "foundation/events/EventHolder.h"

namespace Marivel::Analytics {

namespace {

auto& Bus() { return Common::EventsSystem::EventHolder<GameEvents>::Dispatcher(); }

} // namespace

AnalyticsManager::AnalyticsManager(std::shared_ptr<IAnalyticsBackend> backend) {
  analyticsSender.push_back(std::make_unique<PlayfabAnalyticsSender>(std::move(backend)));
  // Senders start before the subscription below, so they are set up when the first level-up
  // arrives.
  for (const auto& sender : analyticsSender) {
    sender->Initialize();
  }
  Bus().AddListener(GameEvents::LevelUp,
                    Common::EventsSystem::Callback<int>::Bind(this, &AnalyticsManager::OnPlayerLeveledUp));
}

AnalyticsManager::~AnalyticsManager() { Dispose(); }

void AnalyticsManager::Dispose() {
  // Lets an explicit Dispose be followed by the one in the destructor.
  if (disposed) {
    return;
  }
  disposed = true;
  for (const auto& sender : analyticsSender) {
    sender->Dispose();
  }
  // Names the same object and method as the constructor did; the binding points at this object and
  // must not outlive it.
  Bus().RemoveListener(GameEvents::LevelUp,
                       Common::EventsSystem::Callback<int>::Bind(this, &AnalyticsManager::OnPlayerLeveledUp));
}

void AnalyticsManager::OnPlayerLeveledUp(const int& newLevel) { PlayerLeveledUpAnalyticsEvent(newLevel).Send(); }

} // namespace Marivel::Analytics
