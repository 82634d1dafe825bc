#pragma once

#include <string>
#include <string_view>

namespace Marivel::Multiplayer {

// A room's typed name travels to every member of the room, so it is plain text of at most
// MAX_LENGTH characters wherever it is shown.
class RoomName {
public:
  static constexpr int MAX_LENGTH = 20;

  // Characters (code points) of a UTF-8 text.
  static int Length(std::string_view name);
  // Whether a typed name may name a room: at most MAX_LENGTH characters, valid UTF-8, no control
  // characters. An empty name is allowed (the room then shows the default name).
  static bool IsAcceptable(std::string_view name);
  // A name as a label may show it: control characters and invalid bytes dropped, cut after
  // MAX_LENGTH characters, and the rich-text tag opener escaped so it reads as typed.
  static std::string ForDisplay(std::string_view name);
};

} // namespace Marivel::Multiplayer
