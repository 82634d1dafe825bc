#pragma once

#include "platform/playfab/client/PlayFabError.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

namespace platform::playfab {

struct BackendRequest {
  std::string Endpoint;      // "LoginWithCustomID", "ExecuteCloudScript", ...
  std::string SessionTicket; // empty before a login
  nlohmann::json Body;
};

// Exactly one of Result and Error is meaningful: Error set means the call failed.
struct BackendAnswer {
  nlohmann::json Result;
  std::optional<PlayFabError> Error;
};

// The server side of the client library. Send must call `deliver` exactly once, on the main
// thread and on a later frame than the call (through engine::MainThreadQueue), never inside Send.
class IPlayFabBackend {
public:
  virtual ~IPlayFabBackend() = default;
  virtual void Send(BackendRequest request, std::function<void(BackendAnswer)> deliver) = 0;
};

} // namespace platform::playfab
