#pragma once

#include <stdexcept>
#include <string>

namespace Common::EventsSystem {

// Thrown by the event bus for a programming error; the message says which event and why.
class ListenerException : public std::runtime_error {
public:
  explicit ListenerException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Common::EventsSystem
