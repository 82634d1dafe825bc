/*
 * Subscribes a sender to the sender bus and passes each broadcast on to its SendEvent. The
 * listening flag pairs every subscription with one removal, so both calls can be repeated and a
 * sender can be initialized again after Dispose.
 */
#include "foundation/analytics/BaseAnalyticsSender.h"

#include "foundation/analytics/AnalyticsSenderEvents.h"
#include "foundation/events/EventHolder.h"

namespace Marivel::Analytics {

namespace {

using Listener = Common::EventsSystem::Callback<AnalyticsEventType, std::string, bool, Common::Serialization::Json>;

auto& Bus() { return Common::EventsSystem::EventHolder<AnalyticsSenderEvents>::Dispatcher(); }

} // namespace

// Inside a base destructor the call resolves to this class's Dispose; an override in a derived
// sender does not run from here.
BaseAnalyticsSender::~BaseAnalyticsSender() { Dispose(); }

void BaseAnalyticsSender::Initialize() {
  // A second call must not subscribe the sender twice.
  if (listening) {
    return;
  }
  Bus().AddListener(AnalyticsSenderEvents::SendEvent, Listener::Bind(this, &BaseAnalyticsSender::OnSendEvent));
  listening = true;
}

void BaseAnalyticsSender::Dispose() {
  if (!listening) {
    return;
  }
  listening = false;
  Bus().RemoveListener(AnalyticsSenderEvents::SendEvent, Listener::Bind(this, &BaseAnalyticsSender::OnSendEvent));
}

void BaseAnalyticsSender::OnSendEvent(const AnalyticsEventType& type, const std::string& appVersion,
                                      const bool& isDeveloper, const Common::Serialization::Json& eventData) {
  SendEvent(type, appVersion, isDeveloper, eventData);
}

} // namespace Marivel::Analytics
