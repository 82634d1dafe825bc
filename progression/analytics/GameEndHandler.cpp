/*
 * Starts and stops the publisher service as application focus changes, and sends the
 * end-of-session event when the component is destroyed. Awake stores the focus subscription;
 * OnDestroy releases it first and then reads the account for the session start.
 */
#include "progression/analytics/GameEndHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/analytics/EndSessionAnalyticsEvent.h"
#include "foundation/analytics/ZelkorLogger.h"
#include "platform/attribution/PublisherService.h"
#include "platform/rx/ApplicationEvents.h"
#include "progression/account/LocalAccount.h"
#include "progression/account/PlayerAccount.h"

#include <chrono>

namespace Marivel::Analytics {

void GameEndHandler::Awake() {
  ZelkorLogger::Initialize();
  // Without this, loading another scene would destroy the object and report the end of the session
  // too early.
  engine::GameObject::DontDestroyOnLoad(gameObject());
  focusSubscription =
      platform::rx::ApplicationEvents::OnApplicationFocus([this](bool focused) { OnApplicationFocus(focused); });
}

void GameEndHandler::OnApplicationFocus(bool hasFocus) {
  using platform::attribution::PublisherService;
  engine::Debug::LogWarning(std::string("OnApplicationFocus: ") + (hasFocus ? "True" : "False"));
  if (hasFocus) {
    PublisherService::Start();
  } else {
    PublisherService::Stop();
    engine::Debug::LogWarning("Check Zelkor integration.");
    PublisherService::CheckIntegration();
  }
}

void GameEndHandler::OnDestroy() {
  // The callback holds a raw this, so it must be released before the object goes.
  if (focusSubscription != nullptr) {
    focusSubscription->Dispose();
    focusSubscription = nullptr;
  }
  const auto account = LocalAccount::Get();
  // A default time point means that no session start was recorded, so no event is sent.
  if (account == nullptr || account->SessionStartedDateTime == PlayerAccount::TimePoint{}) {
    return;
  }
  const auto start = account->SessionStartedDateTime;
  // Converts floating-point seconds to the time point's own duration, so that the sum keeps the
  // type of start.
  const auto played = std::chrono::duration_cast<PlayerAccount::TimePoint::duration>(
      std::chrono::duration<double>(engine::Time::RealtimeSinceStartup()));
  EndSessionAnalyticsEvent(start, start + played).Send();
}

} // namespace Marivel::Analytics
