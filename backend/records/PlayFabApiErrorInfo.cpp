/*
 * Renders a failed call as text, nested error last.
 */
#include "backend/records/PlayFabApiErrorInfo.h"

namespace Marivel {

namespace {
std::string AnyText(const Common::Serialization::Json& value) { return value.is_null() ? std::string() : value.dump(); }
} // namespace

// A null ApiError leaves its label with nothing after it, so partial answers can still be printed.
std::string PlayFabApiErrorInfo::ToString() const {
  return "Api: " + Api + ", Request: " + AnyText(Request) + ", Result: " + AnyText(Result) +
         ", ApiError: " + (ApiError ? ApiError->ToString() : std::string());
}

} // namespace Marivel
