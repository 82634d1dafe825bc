#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace platform::playfab {

enum class ApiProcessingEventType { Pre = 0, Post = 1 };

// One processing event of the client library: Pre just before a request is sent, Post after its
// successful answer. Request is the object the call returned, so listeners match by identity.
struct ApiProcessingEventArgs {
  std::string ApiEndpoint;
  ApiProcessingEventType EventType = ApiProcessingEventType::Pre;
  std::shared_ptr<const void> Request;
  nlohmann::json RequestJson;
  nlohmann::json ResultJson; // null for Pre
};

} // namespace platform::playfab
