/*
 * Turns the three parts into a span or a readable text.
 */
#include "foundation/timer/SimpleTime.h"

namespace Marivel {

std::chrono::seconds SimpleTime::TimeOfDay() const {
  // 1:30:15 gives 3600 + 1800 + 15 = 5415 seconds.
  return std::chrono::hours(Hour) + std::chrono::minutes(Minute) + std::chrono::seconds(Second);
}

std::string SimpleTime::ToString() const {
  return "Hour: " + std::to_string(Hour) + ", Minute: " + std::to_string(Minute) +
         ", Second: " + std::to_string(Second);
}

} // namespace Marivel
