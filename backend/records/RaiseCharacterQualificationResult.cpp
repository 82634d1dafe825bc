/*
 * Renders the answer as one line, with RecordText writing the flag as "True" or "False".
 */
#include "backend/records/RaiseCharacterQualificationResult.h"

#include "backend/records/DateTimeJson.h"

namespace Marivel {

std::string RaiseCharacterQualificationResult::ToString() const {
  return "WasRaised: " + RecordText(WasRaised) + ", Experience: " + std::to_string(Experience) +
         ", Qualification: " + std::to_string(Qualification);
}

} // namespace Marivel
