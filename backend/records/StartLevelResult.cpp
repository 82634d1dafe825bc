/*
 * Maps the level start's error code to a message.
 */
#include "backend/records/StartLevelResult.h"

namespace Marivel {

std::string StartLevelResult::ErrorMessage() const {
  switch (ErrorCode) {
  case CanStartLevelError::None: return "No error.";
  case CanStartLevelError::NotEnoughEnergy: return "You are out of energy.";
  }
  // Catches values that match neither case.
  return "Unknown error";
}

} // namespace Marivel
