/*
 * Reports a finished tutorial step as a TutorialStep event.
 */
#pragma once

#include "foundation/analytics/BaseAnalyticsEvent.h"

#include <cstdint>
#include <string>

namespace Marivel::Analytics {

// A tutorial step was completed.
class TutorialCompletedAnalyticsEvent : public BaseAnalyticsEvent {
public:
  // The tutorial's id is sent as the step number, without any conversion.
  TutorialCompletedAnalyticsEvent(int tutorialId)
      : BaseAnalyticsEvent(AnalyticsEventType::TutorialStep, Json{{"completed_step_num", tutorialId}}) {}
};

} // namespace Marivel::Analytics
