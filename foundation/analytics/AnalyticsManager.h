/*
 * Declares a container service that owns its senders and listens for level-ups from construction
 * until it is disposed.
 */
#pragma once

#include "foundation/analytics/IAnalyticsBackend.h"
#include "foundation/analytics/IAnalyticsSender.h"
#include "foundation/container/IContainerItem.h"
#include "foundation/events/Callback.h"

#include <memory>
#include <vector>

namespace Marivel::Analytics {

// The analytics service: owns the senders (one backend sender) and reports
// player level-ups.
class AnalyticsManager : public Common::Container::IContainerItem {
public:
  explicit AnalyticsManager(std::shared_ptr<IAnalyticsBackend> backend);
  ~AnalyticsManager() override;
  // Not copyable: the senders have one owner and the listener is bound to this object's address.
  AnalyticsManager(const AnalyticsManager&) = delete;
  AnalyticsManager& operator=(const AnalyticsManager&) = delete;

  std::type_index ItemType() const override { return typeid(AnalyticsManager); }
  void Dispose() override;

private:
  void OnPlayerLeveledUp(const int& newLevel);

  // Disposed senders stay in the list until the manager is destroyed.
  std::vector<std::unique_ptr<IAnalyticsSender>> analyticsSender;
  // Never cleared again, so a disposed manager cannot be restarted.
  bool disposed = false;
};

} // namespace Marivel::Analytics
