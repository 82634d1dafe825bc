#pragma once

#include <stdexcept>
#include <string>

namespace Common::Serialization {

// JSON that cannot be read, or a value that cannot be written as JSON. Callers that read
// outside input (files, server answers, other players) catch it.
class JsonException : public std::runtime_error {
public:
  explicit JsonException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Common::Serialization
