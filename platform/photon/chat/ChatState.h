#pragma once

namespace platform::photon::chat {

// Where a chat client stands with the service.
enum class ChatState { Uninitialized, ConnectingToFrontEnd, ConnectedToFrontEnd, Disconnecting, Disconnected };

// The online status values the service passes between users.
enum class ChatUserStatus {
  Offline = 0,
  Invisible = 1,
  Online = 2,
  Away = 3,
  DoNotDisturb = 4,
  LookingForGroup = 5,
  Playing = 6
};

enum class DebugLevel { Off, Error, Warning, Info, All };

} // namespace platform::photon::chat
