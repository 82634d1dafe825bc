#pragma once

#include "foundation/tables/QTEType.h"

namespace Marivel::Dancers {

// The upper ends of the Bad, Good, Great and Perfect timing windows of one marker family, as
// fractions of an event's life time (they rise from Bad to Perfect).
struct BotRatingWindows {
  float BadRange = 0.5f;
  float GoodRange = 0.75f;
  float GreatRange = 0.9f;
  float PerfectRange = 1.0f;

  // The first table row of the family. When it is missing, or lacks one of the four windows, the
  // first row that has all four serves, and without one the built-in windows above; both logged.
  static BotRatingWindows ForQTEType(QTEType qteType);
};

} // namespace Marivel::Dancers
