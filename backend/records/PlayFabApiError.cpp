/*
 * Renders a backend error as one line of text, its two raw JSON members included.
 */
#include "backend/records/PlayFabApiError.h"

namespace Marivel {

namespace {
// Null gives empty text; anything else is dumped as JSON, so a string keeps its quotes.
std::string AnyText(const Common::Serialization::Json& value) { return value.is_null() ? std::string() : value.dump(); }
} // namespace

std::string PlayFabApiError::ToString() const {
  return "Code: " + std::to_string(Code) + ", Status: " + Status + ", Error: " + Error +
         ", ErrorCode: " + std::to_string(ErrorCode) + ", ErrorMessage: " + ErrorMessage +
         ", ErrorHash: " + AnyText(ErrorHash) + ", ErrorDetails: " + AnyText(ErrorDetails);
}

} // namespace Marivel
