#pragma once

#include "engine/math/Vector3.h"
#include "foundation/tables/EventRating.h"

namespace Marivel::GUI {

// What one rating feedback shows: the rating, the points, where the marker icon is (world) and
// which way the marker travelled.
struct EventFeedbackViewData {
  EventFeedbackViewData() = default;
  EventFeedbackViewData(EventRating rating, float points, engine::Vector3 viewPosition, engine::Vector3 travel)
      : eventRating(rating), score(points), eventViewPosition(viewPosition), direction(travel) {}

  EventRating eventRating = EventRating::Miss;
  float score = 0.0f;
  engine::Vector3 eventViewPosition{};
  engine::Vector3 direction{};
};

} // namespace Marivel::GUI
