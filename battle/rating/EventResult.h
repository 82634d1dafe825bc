#pragma once

#include "foundation/tables/EventRating.h"

namespace Marivel {

// The points and rating of one finished pass of an event.
struct EventResult {
  float Score = 0.0f;
  Marivel::EventRating EventRating = Marivel::EventRating::Miss;

  bool operator==(const EventResult&) const = default;
};

// Miss and Bad break a combo and count as failed.
constexpr bool IsFailed(EventRating rating) { return rating == EventRating::Miss || rating == EventRating::Bad; }

} // namespace Marivel
