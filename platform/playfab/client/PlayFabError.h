#pragma once

#include "platform/playfab/client/PlayFabErrorCode.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace platform::playfab {

// A failed request as the error event and error callbacks see it.
struct PlayFabError {
  std::string ApiEndpoint;
  int HttpCode = 400;
  std::string HttpStatus = "BadRequest";
  PlayFabErrorCode Error = PlayFabErrorCode::Unknown;
  std::string ErrorName;
  std::string ErrorMessage;
  std::map<std::string, std::vector<std::string>> ErrorDetails;
  nlohmann::json CustomData;

  // One-line report: endpoint, status, name and message, then the details.
  std::string GenerateErrorReport() const;

  // A backend refusal with its code's name filled in.
  static PlayFabError Make(PlayFabErrorCode code, std::string message, int httpCode = 400);
};

void to_json(nlohmann::json& j, const PlayFabError& error);
void from_json(const nlohmann::json& j, PlayFabError& error);

} // namespace platform::playfab
