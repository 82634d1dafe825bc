/*
 * Starts the publisher service and tells its tracker about logins. Login starts the service itself
 * when needed, and one shared flag remembers whether that has happened.
 */
#include "foundation/analytics/ZelkorLogger.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"
#include "foundation/analytics/AttributionSettings.h"
#include "foundation/analytics/LoadServerDataDelegate.h"
#include "platform/attribution/PublisherService.h"

#include <memory>

namespace Marivel::Analytics {

namespace {

// The first call also registers a reset that clears the flag, so a static reset makes the next
// Login start the service again.
bool& Initialized() {
  static bool wasInitialized = false;
  static const bool registered = engine::StaticResets::Register("ZelkorLogger", [] { wasInitialized = false; });
  (void)registered;
  return wasInitialized;
}

} // namespace

bool ZelkorLogger::WasInitialized() { return Initialized(); }

void ZelkorLogger::Initialize() {
  using namespace platform::attribution;
  const auto& settings = AttributionSettings::Current();
  PublisherServiceParams service{true, settings.PublisherAppId, settings.PublisherAppSecret, false};
  PublisherTrackerParams tracker{true, settings.PublisherTrackerAppId, true};
  auto serverData = std::make_shared<LoadServerDataDelegate>();
  // The callback holds the delegate by shared pointer, which keeps it alive as long as the
  // callback exists.
  PublisherService::StartService(std::move(service), std::move(tracker), [serverData](const std::string& json) {
    serverData->loadServerDataDidFinished(json);
  });
  // Set last, so an exception from StartService leaves the flag as it was.
  Initialized() = true;
}

void ZelkorLogger::Login(const std::string& playFabId) {
  using platform::attribution::PublisherService;
  if (!Initialized()) {
    Initialize();
  }
  PublisherService::SetUserId(playFabId);
  // A registration is tracked only when the service has no current user; the login is tracked
  // either way.
  if (!PublisherService::HasCurrentUser()) {
    PublisherService::TrackRegistration();
  }
  PublisherService::TrackLogin();
  engine::Debug::Log("=======User login to Zelkor: " + playFabId);
}

} // namespace Marivel::Analytics
