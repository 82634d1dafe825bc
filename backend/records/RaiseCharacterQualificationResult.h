/*
 * Carries the outcome of a qualification raise and binds each member to its JSON key.
 */
#pragma once

#include "foundation/serialization/JsonField.h"

#include <string>
#include <tuple>

namespace Marivel {

// Answer of "raiseCharacterQualification".
struct RaiseCharacterQualificationResult {
  // Until an answer is read, the record says that nothing was raised.
  bool WasRaised = false;
  int Experience = 0;
  int Qualification = 0;

  // "WasRaised: {0}, Experience: {1}, Qualification: {2}"
  std::string ToString() const;

  // The keys are part of the exchange with the cloud script and must survive a renamed member.
  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("WasRaised", &RaiseCharacterQualificationResult::WasRaised),
                           Field("Experience", &RaiseCharacterQualificationResult::Experience),
                           Field("Qualification", &RaiseCharacterQualificationResult::Qualification));
  }
};

} // namespace Marivel
