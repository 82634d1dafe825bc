/*
 * Turns backend error codes into names, and builds, prints and converts the error record. Make
 * derives the status text and the name from the two numbers it is given, and GenerateErrorReport
 * joins the fields for reading. The JSON pair writes and reads the same six keys; ApiEndpoint and
 * CustomData are not among them, so whoever reads a record from JSON has to fill those two
 * separately.
 */
#include "platform/playfab/client/PlayFabError.h"

namespace platform::playfab {

const char* ErrorName(PlayFabErrorCode code) {
  switch (code) {
  case PlayFabErrorCode::Success: return "Success";
  case PlayFabErrorCode::Unknown: return "Unknown";
  case PlayFabErrorCode::ConnectionError: return "ConnectionError";
  case PlayFabErrorCode::InvalidParams: return "InvalidParams";
  case PlayFabErrorCode::AccountNotFound: return "AccountNotFound";
  case PlayFabErrorCode::NotAuthenticated: return "NotAuthenticated";
  case PlayFabErrorCode::InvalidStoreAccount: return "InvalidStoreAccount";
  case PlayFabErrorCode::LinkedToOtherAccount: return "LinkedToOtherAccount";
  case PlayFabErrorCode::ItemNotFound: return "ItemNotFound";
  case PlayFabErrorCode::InsufficientFunds: return "InsufficientFunds";
  case PlayFabErrorCode::StoreNotFound: return "StoreNotFound";
  case PlayFabErrorCode::CurrencyNotFound: return "CurrencyNotFound";
  case PlayFabErrorCode::InvalidReceipt: return "InvalidReceipt";
  case PlayFabErrorCode::ReceiptAlreadyUsed: return "ReceiptAlreadyUsed";
  case PlayFabErrorCode::NameNotAvailable: return "NameNotAvailable";
  case PlayFabErrorCode::InternalServerError: return "InternalServerError";
  case PlayFabErrorCode::ServiceUnavailable: return "ServiceUnavailable";
  case PlayFabErrorCode::CloudScriptNotFound: return "CloudScriptNotFound";
  case PlayFabErrorCode::CloudScriptForbidden: return "CloudScriptForbidden";
  case PlayFabErrorCode::StatisticNotFound: return "StatisticNotFound";
  case PlayFabErrorCode::UsersAlreadyFriends: return "UsersAlreadyFriends";
  }
  // Reached by a number that matches no enumerator, which from_json can produce because it casts
  // whatever integer arrives.
  return "Unknown";
}

std::string PlayFabError::GenerateErrorReport() const {
  // With endpoint "X", code InsufficientFunds and message "too little" this gives "X: 400
  // BadRequest InsufficientFunds (1059): too little".
  std::string report = ApiEndpoint + ": " + std::to_string(HttpCode) + " " + HttpStatus + " " + ErrorName + " (" +
                       std::to_string(static_cast<int>(Error)) + "): " + ErrorMessage;
  // The map is ordered by key, so details print in key order, one line per key with its texts
  // after it.
  for (const auto& [key, texts] : ErrorDetails) {
    report += "\n" + key + ":";
    for (const auto& text : texts) {
      report += " " + text;
    }
  }
  return report;
}

PlayFabError PlayFabError::Make(PlayFabErrorCode code, std::string message, int httpCode) {
  PlayFabError error;
  error.HttpCode = httpCode;
  error.HttpStatus = httpCode == 400   ? "BadRequest"
                     : httpCode == 401 ? "Unauthorized"
                     : httpCode == 403 ? "Forbidden"
                     : httpCode == 503 ? "ServiceUnavailable"
                                       : "InternalServerError";
  error.Error = code;
  // The qualifier is needed: inside a member function plain ErrorName means the string field,
  // which hides the free function.
  error.ErrorName = playfab::ErrorName(code);
  error.ErrorMessage = std::move(message);
  return error;
}

void to_json(nlohmann::json& j, const PlayFabError& error) {
  j = nlohmann::json{{"code", error.HttpCode},
                     {"status", error.HttpStatus},
                     {"error", error.ErrorName},
                     {"errorCode", static_cast<int>(error.Error)},
                     {"errorMessage", error.ErrorMessage},
                     {"errorDetails", error.ErrorDetails}};
}

void from_json(const nlohmann::json& j, PlayFabError& error) {
  // A missing key takes the default given here, while a key holding an incompatible type makes
  // value() throw.
  error.HttpCode = j.value("code", 400);
  error.HttpStatus = j.value("status", std::string());
  error.ErrorName = j.value("error", std::string());
  error.Error = static_cast<PlayFabErrorCode>(j.value("errorCode", 1));
  error.ErrorMessage = j.value("errorMessage", std::string());
  // Absent or null details leave the map as it was instead of failing the whole read.
  if (j.contains("errorDetails") && j["errorDetails"].is_object()) {
    error.ErrorDetails = j["errorDetails"].get<std::map<std::string, std::vector<std::string>>>();
  }
}

} // namespace platform::playfab
